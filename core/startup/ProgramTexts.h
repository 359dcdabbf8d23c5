#pragma once
// Texts the splash and the About box share.

#include <QString>

inline const QString CompanyName = QStringLiteral("Orvalde");
inline const QString ProductTitle = QStringLiteral("ひずみ観測データ処理");
inline const QString PlatformLine = QStringLiteral("for Linux");
inline const QString LegalNotice = QStringLiteral(
    "警告: このプログラムは著作権法および国際条約により保護されています。"
    "このプログラムの全部または一部を無断で複製したり配布したりすることは法律で禁じられています。");
