#pragma once

namespace game::promotion {

// The boot's news load and the system window's carousel behind their links.
void InstallNews();

}  // namespace game::promotion
