#include "ProgramFileDialog.h"

#include "FileTypeFilters.h"
#include "TakenFileNames.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

// The file list's columns as QFileSystemModel numbers them.
enum FileColumn { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

const QString FileDateFormat = QStringLiteral("yyyy/MM/dd HH:mm");

// The file list with its dates written as the program writes dates and its sizes in Japanese,
// whatever the system's locale.
class ProgramFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == DateColumn) return files->lastModified(source).toString(FileDateFormat);
            if (index.column() == SizeColumn && !files->isDir(source))
                return QLocale(QLocale::Japanese, QLocale::Japan)
                    .formattedDataSize(files->size(source), 0, QLocale::DataSizeTraditionalFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The widths the size, kind and date columns need for what they show.
void widenFileColumns(QTreeView* list) {
    const QFontMetrics metrics(list->font());
    const int padding = 3 * metrics.averageCharWidth();
    QHeaderView* header = list->header();
    const auto widen = [&](int column, const QString& widest) {
        const int needed = std::max(metrics.horizontalAdvance(widest),
                                    metrics.horizontalAdvance(
                                        list->model()->headerData(column, Qt::Horizontal).toString())) +
                           padding;
        header->resizeSection(column, std::max(header->sectionSize(column), needed));
    };
    widen(SizeColumn, QStringLiteral("1023 バイト"));
    widen(TypeColumn, QStringLiteral("平文テキストドキュメント"));  // the kind of a text file
    widen(DateColumn, QStringLiteral("0000/00/00 00:00"));
}

// Once the dialog is up at its opening size: every column is shown beside a vertical scroll
// bar, the dialog growing as far as the screen allows, then the name column giving up room.
class FitColumnsOnShow final : public QObject {
public:
    FitColumnsOnShow(QFileDialog* dialog, QTreeView* list) : QObject(dialog), m_dialog(dialog), m_list(list) {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            m_dialog->removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    void fit() {
        QHeaderView* header = m_list->header();
        int wanted = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) wanted += header->sectionSize(c);
        int missing = wanted - m_list->viewport()->width();
        if (missing <= 0) return;
        const QScreen* screen = m_dialog->screen();
        const int room = screen ? screen->availableGeometry().width() - m_dialog->frameGeometry().width() : 0;
        const int grows = std::clamp(room, 0, missing);
        if (grows > 0) m_dialog->resize(m_dialog->width() + grows, m_dialog->height());
        missing -= grows;
        if (missing > 0) header->resizeSection(NameColumn, std::max(header->sectionSize(NameColumn) - missing, 40));
    }
    QFileDialog* m_dialog;
    QTreeView* m_list;
};

// typed (a name, or a path relative to folder or absolute) with its last part spelled as the file
// that holds it in folder spells it: a file whose name differs only in letter case is the file
// this name means. As typed when a file has that name exactly or none holds it.
QString heldFileName(const QDir& folder, const QString& typed) {
    const QString held = Runtime::FileHoldingName(QFileInfo(folder, typed).filePath());
    if (held.isEmpty()) return typed;
    return typed.left(typed.lastIndexOf(u'/') + 1) + QFileInfo(held).fileName();
}

}  // namespace

ProgramFileDialog::ProgramFileDialog(QWidget* owner, const QString& title, const QString& classicFilter)
    : QFileDialog(owner, title) {
    setOption(DontUseNativeDialog);
    // The descriptions name their pattern already ("歪み観測ファイル(*.DKR)"); the patterns Qt
    // matches, in both cases, stay out of sight.
    setOption(HideNameFilterDetails);
    setNameFilters(QtNameFilters(classicFilter));
    setProxyModel(new ProgramFileList(this));
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        widenFileColumns(list);
        new FitColumnsOnShow(this, list);
    }
    // Qt offers to open only a name a file has exactly; after its own check, a name a file holds in
    // another letter case may be opened too.
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (name && buttons)
        connect(name, &QLineEdit::textChanged, this, [this, buttons](const QString& typed) {
            QPushButton* open = buttons->button(QDialogButtonBox::Open);
            if (!open || open->isEnabled() || acceptMode() != AcceptOpen || typed.isEmpty()) return;
            if (heldFileName(directory(), typed) != typed) open->setEnabled(true);
        });
}

void ProgramFileDialog::accept() {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name ? name->text() : QString();
    // A folder's name opens the folder, as it does in every file dialog.
    if (!typed.isEmpty() && !QFileInfo(directory(), typed).isDir()) {
        const QString meant = acceptMode() == AcceptSave ? SavedFileName(typed, selectedNameFilter()) : typed;
        const QString spelled = heldFileName(directory(), meant);
        if (spelled != typed) name->setText(spelled);
    }
    QFileDialog::accept();
}
