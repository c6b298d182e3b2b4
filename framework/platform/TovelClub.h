#pragma once
// The maker's companion app: its ids and its guide page.

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::native {

class TovelClub {
  public:
    TovelClub() = delete;

    // The package id (a setting), and it followed by ".Main" and ".LobiMain".
    static core::Ref<tovel::vanta::util::SecureString> PACKAGE_NAME();
    static core::Ref<tovel::vanta::util::SecureString> CLASS_NAME();
    static core::Ref<tovel::vanta::util::SecureString> LOBI_CLASS_NAME();
    // The guide page on the maker's web host, in Japanese or English by the
    // language at first use.
    static core::String SITE_URL();
    // Closes the companion app's activity.
    static bool FinishActivity();

    // Forgets the ids and the page, made again at their next use (tests).
    static void ResetForTest();
};

}  // namespace tovel::vanta::native
