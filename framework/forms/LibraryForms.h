#pragma once
// Installs the ready-made forms and the text-entry panel behind the seams
// that call them: the message box's form path, the bridge's in-game language
// picker and the panel polling of the form manager (with the component
// hooks, over the input hooks). The application calls it once at start.

namespace tovel::vanta::form {

void InstallLibraryForms();
// Puts the seams, the pictures and the forms' class-wide state back (tests).
void ResetLibraryForms();

}  // namespace tovel::vanta::form
