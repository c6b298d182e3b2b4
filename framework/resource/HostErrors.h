#pragma once
// Host failures as the system's own: a denied access asks the player for the
// storage permission (NotPermitException of kind Storage), a full disk is a
// StorageFullException, any other host file failure an IOException. Each
// carries the host's error inside.

#include <exception>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/core/TovelException.h"
#include "host/api/Files.h"

namespace tovel::vanta::util {

template <class F>
decltype(auto) HostCall(F&& f) {
    try {
        return f();
    } catch (const host::FileError& e) {
        core::String msg = core::String::FromUtf8(e.what());
        if (e.kind() == host::FileError::Kind::AccessDenied)
            throw NotPermitException(NotPermitException::PermissionType::Storage, msg,
                                     std::current_exception());
        if (e.kind() == host::FileError::Kind::NoSpace)
            throw StorageFullException(msg, std::current_exception());
        throw core::IOException(msg, std::current_exception());
    }
}

}  // namespace tovel::vanta::util
