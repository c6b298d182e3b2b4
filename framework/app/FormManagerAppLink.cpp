/*
 * Lets the application object drive the form manager through the FormManagerLink interface, with
 * each call forwarded to the manager and plain integers cast to its enums. RunningFormManagerLink
 * keeps one link per thread and rebuilds it when the current manager changes.
 */
#include "framework/app/FormManagerAppLink.h"

#include <memory>

#include "framework/app/FormManagerBase.h"

namespace tovel::vanta::ui {

namespace {

using form::FormManagerBase;

class Link final : public FormManagerLink {
  public:
    explicit Link(FormManagerBase& m) : m_(m) {}

    int32_t GetFormsNum() override { return m_.GetFormsNum(); }
    void RemoveAllForms() override { m_.RemoveAllForms(); }
    void Deactivate() override { m_.Deactivate(); }
    void ProcessEvent(int32_t type) override {
        m_.ProcessEvent(core::New<AppEvent>(static_cast<AppEventType>(type)));
    }
    void DoMethod(int32_t index, int32_t callMethodType) override {
        // GetForm throws for an index outside the stack; a Draw asked for here gets a null
        // Graphics.
        if (auto f = m_.GetForm(index))
            m_.DoMethod(f, static_cast<FormManagerBase::CallMethodType>(callMethodType), nullptr);
    }
    int32_t GetTargetFps() override { return m_.GetTargetFps(); }
    bool IsPause() override { return m_.IsPause(); }
    void FrameAdvance() override { m_.FrameAdvance(); }

  private:
    FormManagerBase& m_;
};

}  // namespace

FormManagerLink* RunningFormManagerLink() {
    // One link per manager; the manager outlives every frame step that asks.
    thread_local FormManagerBase* linked = nullptr;
    thread_local std::unique_ptr<Link> link;
    FormManagerBase* m = FormManagerBase::GetInstance();
    if (!m)
        return nullptr;
    if (m != linked) {
        link = std::make_unique<Link>(*m);
        linked = m;
    }
    // The link stays owned by this thread's slot: callers must not delete it, and a change of
    // manager replaces it.
    return link.get();
}

}  // namespace tovel::vanta::ui
