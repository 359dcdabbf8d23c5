#pragma once
// CString: one text, Buffer, and the string helpers that work on it or on a text they are given.
// Comparisons are exact (case-sensitive, no width folding); a blank is U+0020 only.
// Lists handed back by reference keep index 0 empty; the items are at 1 to n.

#include "OvLibraryGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace OvLibrary {

class OVLIBRARY_EXPORT CString : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "OvLibrary.CString")
    Q_CLASSINFO("CLSID", "{5113A84F-3D86-4EF2-84A0-694996775229}")
    Q_CLASSINFO("Interface", "_CString")
    Q_CLASSINFO("IID", "{61DB0F40-5A7D-4BEB-BBED-DF086C51A193}")
    Q_PROPERTY(QString Buffer READ Buffer WRITE setBuffer)

public:
    Q_INVOKABLE explicit CString(QObject* parent = nullptr);
    ~CString() override;

    QString Buffer() const { return m_buffer; }
    void setBuffer(const QString& buffer) { m_buffer = buffer; }

    // "VER.:1.00"
    Q_INVOKABLE QString Version() const;
    // vType 1 Buffer starts with vStr, 2 ends with it, 3 equals it, anything else contains it.
    Q_INVOKABLE bool Compare(const QString& vStr, qint16 vType = 0) const;
    // Buffer becomes vExpression formatted by the picture vformat; returns it.
    Q_INVOKABLE QString Format1(const QVariant& vExpression, const QString& vformat);
    // Length after narrowing full-width to half-width and trimming blanks (Buffer when vStr_ is empty).
    Q_INVOKABLE qint32 TrimLen(const QString& vStr_ = QString()) const;
    // The text (Buffer when vStr is empty) read as a date; 1E-20 when blank or no date.
    Q_INVOKABLE double CDate2(const QString& vStr = QString()) const;
    // Splits vStr at vDivideStr into rtnStr(1..n), at most 500 parts; returns n.
    Q_INVOKABLE qint16 StrDivide(const QString& vStr, const QString& vDivideStr, QStringList& rtnStr) const;
    // vData right-aligned in a field of vWidth characters with vPrecision decimals; sets Buffer.
    Q_INVOKABLE QString PrintF(double vData, const QString& vWidth, const QString& vPrecision);
    // The web links of vStr into rExStr(1..n); returns n (rExStr untouched when there is none).
    Q_INVOKABLE qint16 ExStr(const QString& vStr, QStringList& rExStr) const;

    // Most parts StrDivide hands back; the last one holds the unsplit remainder.
    static constexpr int MaxDivideParts = 500;

private:
    static qint16 FindLinkEnd(const QString& text);
    QString textOrBuffer(const QString& text) const { return text.isEmpty() ? m_buffer : text; }

    QString m_buffer;
};

} // namespace OvLibrary
