// The notes page of both copies of the utility library: the browser opens
// it, and a failure shows the dialog of the window class, beside which it is
// defined.

#include "framework/app/FormBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "game/util/Lib.h"
#include "game/windows/SubForm.h"

namespace game::util::detail {

void OpenNotesPage(const core::String& url, tovel::vanta::form::FormBase* form) {
    if (tovel::vanta::ui::Canvas::OpenBrowser(url) || !form)
        return;
    form->Push(windows::SubForm::MakeDialog(
        tovel::vanta::net::TovelText::LT(core::String(u"通信に失敗しました"))));
}

}  // namespace game::util::detail
