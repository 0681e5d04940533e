// Feeds arbitrary bytes through the print template readers: a template as the server lists it
// (its tree as the JSON text of a node list), the preference store's template list, and the
// designers' copy buffers of one node of either version. Checks: only ReadError (and WriteError,
// for a number beyond a double) ever escapes; what a reader accepted is written, read back equal
// and written again to the same text; the designers' bodies are JSON whose tree text reads back to
// the same tree.
#include "app/data/models/template_model.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void templateFuzzFail(const char *what)
{
    std::fprintf(stderr, "fuzz_templates: %s\n", what);
    std::abort();
}

template<typename Node>
void checkNodeRoundTrip(const Node &node, std::string (*write)(const Node &),
                        Node (*read)(std::string_view))
{
    const std::string text = write(node);
    const Node back = read(text);
    if (!(back == node))
        templateFuzzFail("a node read back differs");
    if (write(back) != text)
        templateFuzzFail("a node written twice differs");
}

void checkBody(const QByteArray &body, const char *treeKey, bool version2, const TemplateModel &t)
{
    const boost::json::object parsed = codec::parseObject(body.toStdString());
    const boost::json::value *tree = parsed.if_contains(treeKey);
    if (!tree || !tree->is_string())
        templateFuzzFail("a body without its tree text");
    const std::string_view text(tree->get_string().data(), tree->get_string().size());
    if (version2 ? templateWidgetModelsV2FromJson(text) != t.widgetLinesV2
                 : templateWidgetModelsFromJson(text) != t.widgetLines)
        templateFuzzFail("a body's tree reads back to another tree");
}

void checkTemplates(const QList<TemplateModel> &templates)
{
    const std::string text = templateModelsToJson(templates);
    const QList<TemplateModel> back = templateModelsFromJson(text);
    if (back != templates)
        templateFuzzFail("a template list read back differs");
    if (templateModelsToJson(back) != text)
        templateFuzzFail("a template list written twice differs");
    for (const TemplateModel &t : templates) {
        checkBody(templateModelV2Body(t), "widgetLinesV2", true, t);
        checkBody(templateModelV1Body(t), "widgetLines", false, t);
        checkBody(templateModelImportBody(t), t.isVersion2() ? "widgetLinesV2" : "widgetLines",
                  t.isVersion2(), t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const boost::json::object listed = codec::parseObject(text);
        checkTemplates({templateModelFromServer(listed)});
    } catch (const codec::ReadError &) {
    } catch (const codec::WriteError &) {
        // A number beyond the range of a double reads as infinite and cannot be written.
    }
    try {
        checkTemplates(templateModelsFromJson(text));
    } catch (const codec::ReadError &) {
    } catch (const codec::WriteError &) {
        // A number beyond the range of a double reads as infinite and cannot be written.
    }
    try {
        checkNodeRoundTrip<TemplateWidgetModelV2>(templateWidgetModelV2FromJson(text),
                                                  &templateWidgetModelV2ToJson,
                                                  &templateWidgetModelV2FromJson);
    } catch (const codec::ReadError &) {
    } catch (const codec::WriteError &) {
        // A number beyond the range of a double reads as infinite and cannot be written.
    }
    try {
        checkNodeRoundTrip<TemplateWidgetModel>(templateWidgetModelFromJson(text),
                                                &templateWidgetModelToJson,
                                                &templateWidgetModelFromJson);
    } catch (const codec::ReadError &) {
    } catch (const codec::WriteError &) {
        // A number beyond the range of a double reads as infinite and cannot be written.
    }
    return 0;
}
