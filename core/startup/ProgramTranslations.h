#pragma once
// Qt's own texts (file dialogs, message-box buttons, the help search) in Japanese, from the
// system's Qt translations when they are installed.

void InstallQtTranslations();
