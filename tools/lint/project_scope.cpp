// A clang plugin that scripts/lint loads into clang-tidy (--load): it limits the AST matchers to
// the declarations written outside system headers (the file itself and the project's headers).
// clang-tidy otherwise walks every declaration of Qt, Boost and the standard library that a unit
// includes, ten times the work of the project's own code, only to drop what it finds there
// (system headers are never reported). clangd limits its clang-tidy runs the same way.
#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/Decl.h>
#include <clang/AST/DeclGroup.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendPluginRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ProjectScope : public clang::ASTConsumer
{
public:
    explicit ProjectScope(clang::CompilerInstance &instance)
        : instance_(instance)
    {}

    bool HandleTopLevelDecl(clang::DeclGroupRef group) override
    {
        const auto &sources = instance_.getSourceManager();
        for (auto *decl : group) {
            // A declaration that a macro expands to counts where the macro is used.
            if (!sources.isInSystemHeader(sources.getExpansionLoc(decl->getLocation()))) {
                decls_.push_back(decl);
            }
        }
        return true;
    }

    // Runs before clang-tidy's matchers (the plugin is added before the main action).
    void HandleTranslationUnit(clang::ASTContext &context) override
    {
        context.setTraversalScope(decls_);
    }

private:
    clang::CompilerInstance &instance_;
    std::vector<clang::Decl *> decls_;
};

class ProjectScopeAction : public clang::PluginASTAction
{
protected:
    std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance &instance,
                                                          llvm::StringRef /*file*/) override
    {
        return std::make_unique<ProjectScope>(instance);
    }
    bool ParseArgs(const clang::CompilerInstance & /*instance*/,
                   const std::vector<std::string> & /*args*/) override
    {
        return true;
    }
    ActionType getActionType() override { return AddBeforeMainAction; }
};

} // namespace

static const clang::FrontendPluginRegistry::Add<ProjectScopeAction>
    registration("orvane-project-scope", "match only declarations outside system headers");
