#pragma once
// The choice of the folder for the application's files (the creation step).
//
// Android and the desktop player use the host's data folder as it is, the
// development host a folder named after the product inside it. The phone
// family with a separate application-support folder keeps the chosen save
// folder's name in "ppName.inf" and moves saves between its two locations.

#include "framework/core/String.h"

namespace host {
class Host;
}

namespace tovel::vanta::ui {

class DataFolder {
  public:
    DataFolder() = delete;

    static core::String Choose(host::Host& host);

    // The single path component read from "ppName.inf": anything else (a
    // separator, "." or "..", a drive colon, a NUL) raises IOException.
    static core::String CheckFolderName(const core::String& name);
};

}  // namespace tovel::vanta::ui
