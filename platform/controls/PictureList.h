#pragma once
// A fixed list of small pictures, counted from 1 and addressed by index or key, as the
// windows' picture lists are. The program's four lists are drawn by code at first use.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class PictureList {
public:
    explicit PictureList(QSize imageSize = QSize(16, 16));

    void add(const QString& key, const QPixmap& picture);

    int count() const { return static_cast<int>(m_pictures.size()); }
    QSize imageSize() const { return m_imageSize; }
    int imageWidth() const { return m_imageSize.width(); }

    // Index runs from 1 to count(); 0 when the key is not in the list.
    int indexOf(const QString& key) const;
    QString key(int index) const;
    // A null pixmap for an index or key that is not in the list.
    QPixmap picture(int index) const;
    QPixmap picture(const QString& key) const;

private:
    QSize m_imageSize;
    QList<QString> m_keys;
    QList<QPixmap> m_pictures;
};

// The program-wide picture lists (the main window's design-time lists).
const PictureList& imlLineType();     // "LineNone" .. "LineDashDotDot": line types 0 to 5 as pictures 1 to 6
const PictureList& imlfillType();     // eight fill patterns
const PictureList& imlImage16();      // "ColorBtnUP", "ColorBtnDown" and small pictures
const PictureList& imlToolbarIcons(); // "New", "Open", "Save", "Print", "Help"
