#pragma once
// Language packs offered for download as plain files, as a translator's page
// would offer one: a GET of lang/NAME answers the bytes of NAME.

#include <string>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

// Every ".csv" file directly in `folder`, read now, each at "lang/" + its name.
// False when the folder holds none.
bool ServeLanguagePacks(ReferenceServer& server, const std::string& folder);

}  // namespace sweetshop::server
