/*
 * Runs the survey header dialog on controls that a derived form passes to attach. OK and cancel
 * only record an answer and hide the window, so the fields can still be read afterwards. When the
 * focus leaves one of the three elevation boxes, the event filter passes it to elevationLeft,
 * which lets ApplyElevationRule recompute the texts. The station choice is filled separately by
 * fillStations.
 */
#include "SurveyDetailDialog.h"

#include "ColorCombo.h"
#include "CtrlSub01.h"
#include "DataBaseAccessRainfall.h"
#include "KeyedStatusBar.h"
#include "NumberBox.h"
#include "OpenSurveyState.h"
#include "RegSub01.h"
#include "SmallestWindow.h"
#include "SurveyHeaderRules.h"
#include "Twips.h"
#include "WindowKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>

SurveyDetailDialog::SurveyDetailDialog(const QString& positionKey, QWidget* parent)
    : QDialog(parent), m_positionKey(positionKey)
{
    MarkProgramWindow(this);
}

SurveyDetailDialog::~SurveyDetailDialog() { SaveFormPosition(this, m_positionKey); }

void SurveyDetailDialog::attach(const SurveyDetailControls& controls)
{
    m_controls = controls;
    m_controls.sbStatusBar->addPanel(QStringLiteral("ｽﾃｰﾀｽ"), QStringLiteral("ｽﾃｰﾀｽ"), KeyedStatusBar::TextPanel, -1);
    m_controls.sbStatusBar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:"), KeyedStatusBar::TextPanel, 1500);
    // Every field keeps its place: the window is never narrower or lower than they are.
    QWidget* client = m_controls.cmdCancel->parentWidget();
    SetSmallestClientSize(client, SmallestClientSize(client, {}));
    RestoreFormPosition(this, m_positionKey);
    // These three boxes depend on each other, so this dialog watches them for loss of focus.
    for (FormattedNumberBox* box : {m_controls.txt地盤標高, m_controls.txt孔口標高, m_controls.txt孔口高さ})
        box->installEventFilter(this);
    connect(m_controls.cmdOK, &QAbstractButton::clicked, this, [this] {
        // OK marks the survey as changed without comparing any field, so confirming unchanged
        // values counts as a change too.
        CurrentSurvey.Modified = -1;
        pbRetuen = 1;
        hide();
    });
    // Shared by the button and the menu entry; it leaves the modified flag as it was.
    const auto cancel = [this] {
        pbRetuen = 0;
        hide();
    };
    connect(m_controls.cmdCancel, &QAbstractButton::clicked, this, cancel);
    connect(m_controls.mnuClose, &QAction::triggered, this, cancel);
}

void SurveyDetailDialog::fillStations()
{
    DropList* combo = m_controls.cbo雨量観測所;
    combo->clear();
    // The list was already cleared, so without a connection the choice ends up both empty and
    // disabled.
    if (!OpenRainfallConnection()) {
        combo->setEnabled(false);
        return;
    }
    EntryList<RainfallHead> stations;
    const int32_t n = ListRainfallStations(stations, 0);
    // The item text starts with the station key, which StationKeyOfItem can read back from the
    // chosen item.
    for (int32_t i = 1; i <= n; ++i) combo->addItem(StationItemText(stations[i].観測ID, stations[i].観測場所名));
    // Removes any selection made while the items were added, so no station appears chosen by
    // default.
    combo->setCurrentIndex(-1);
}

void SurveyDetailDialog::elevationLeft(FormattedNumberBox* box)
{
    const SurveyDetailControls& c = m_controls;
    // Any box other than the first two is taken as the height, so callers should pass only these
    // three.
    const ElevationField field = box == c.txt地盤標高   ? ElevationField::Ground
                                 : box == c.txt孔口標高 ? ElevationField::Mouth
                                                        : ElevationField::Height;
    const ElevationTexts after =
        ApplyElevationRule({c.txt地盤標高->text(), c.txt孔口標高->text(), c.txt孔口高さ->text()}, field);
    // All three texts are written back, because the rule can change the box that was left and one
    // of the others.
    c.txt地盤標高->setText(after.ground);
    c.txt孔口標高->setText(after.mouth);
    c.txt孔口高さ->setText(after.height);
}

bool SurveyDetailDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<FormattedNumberBox*>(watched)) elevationLeft(box);
    // The event is passed on, so the box still does its own work on losing the focus.
    return QDialog::eventFilter(watched, event);
}

void SurveyDetailDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A minimized or maximized window keeps the size it was given.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const QWidget* cancel = m_controls.cmdCancel;
    const QWidget* bar = m_controls.sbStatusBar;
    // A resize before attach finds null controls and must stop here.
    if (!cancel || !bar) return;
    // The height follows the lower edge of the cancel button plus the status bar and 60 twips, not
    // the height the user drags to.
    SetFormInnerHeight(this, PixelsToTwipsY(cancel->y() + cancel->height() + bar->height()) + 60);
}
