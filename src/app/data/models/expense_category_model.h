#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"

// An expense category as the category form sends it; the client never reads one. A
// sub-category carries its parent, and that parent its own, each in the same form.
struct ExpenseCategoryModel
{
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<bool> isChild;
    std::optional<AccountModel> parentAccount; // the ledger the category belongs under
    codec::Box<ExpenseCategoryModel> parentCategory;

    template<typename M = ExpenseCategoryModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto sent = codec::writeOnly;
        return codec::fields(field("_id", &M::id, sent), field("title", &M::title, sent),
                             field("description", &M::description, sent),
                             field("isChild", &M::isChild, sent),
                             field("parentAccount", &M::parentAccount, sent),
                             field("parentCategory", &M::parentCategory, sent));
    }
    CODEC_RECORD(ExpenseCategoryModel);
};

// The expense list screen's element: the client never builds, reads or writes one.
struct ExpenseModel
{};

std::string expenseCategoryModelToJson(const ExpenseCategoryModel &category);
