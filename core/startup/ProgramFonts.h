#pragma once
// The Windows font names the windows are designed with, mapped once to the Japanese fonts
// installed here (IPA families).

void InstallFontSubstitutes();
