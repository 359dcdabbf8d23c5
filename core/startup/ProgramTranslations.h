#pragma once
// Qt's own texts (file dialogs, message-box buttons, the help search) in Japanese whatever the
// system's locale: the system's Qt translations when they are installed, the few texts they lack
// supplied here, and Japanese as the default locale for what Qt shows (month names).

void InstallQtTranslations();
