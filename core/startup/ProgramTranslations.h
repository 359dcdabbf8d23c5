#pragma once
// Qt's own texts (file dialogs, message-box buttons, the help search) in Japanese, from the
// system's Qt translations when they are installed, and Japanese as the default locale for
// what Qt shows (month names, dates in file dialogs).

void InstallQtTranslations();
