/*
 * Keeps tables in the order they were added and answers each query by passing one vector through
 * them all, so the results come out in that order.
 */
#include "framework/core/Links.h"

namespace core {

// A table with a single link, listed under its bare name with no field part.
class LinkList::Object final : public TableBase {
  public:
    Object(std::string_view name, std::function<bool()> isDefault)
        : name_(name), isDefault_(std::move(isDefault)) {}
    void Names(std::vector<std::string>& out) const override { out.push_back(name_); }
    void Unset(std::vector<std::string>& out) const override {
        // Evaluated on every query, not at registration, so the list reflects what is installed at
        // that moment.
        if (isDefault_())
            out.push_back(name_);
    }

  private:
    std::string name_;
    std::function<bool()> isDefault_;
};

void LinkList::AddObject(std::string_view name, std::function<bool()> isDefault) {
    tables_.push_back(std::make_unique<Object>(name, std::move(isDefault)));
}

std::vector<std::string> LinkList::Names() const {
    std::vector<std::string> out;
    for (const auto& t : tables_)
        t->Names(out);
    return out;
}

std::vector<std::string> LinkList::Unset() const {
    std::vector<std::string> out;
    for (const auto& t : tables_)
        t->Unset(out);
    return out;
}

}  // namespace core
