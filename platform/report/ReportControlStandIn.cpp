/*
 * Records the drawing calls made on a form as a list of operations and hands each finished page to
 * the output of the one open job: printer, document file or PDF. A start method creates the output
 * and startJob installs it; printPage sends pages to it through outputPage; an end or abort method
 * finishes or abandons it and leaves room for the next job. Settings are also remembered on the
 * control, so that a newly opened form, or the next page of the same form, begins with them in its
 * list. Forms may outlive the control, whose destructor detaches them.
 */
#include "ReportControlStandIn.h"

#include "FormFile.h"
#include "PageOutputs.h"
#include "PagePaper.h"
#include "ReportErrorCodes.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Reaches its text object through the list each time: pages already output share the
// list's data, and a write must detach it rather than change them.
class StandInObject final : public ReportFormObject {
public:
    StandInObject(QList<FormTextObject>& objects, qsizetype index) : objects_(objects), index_(index) {}
    void setVisible(bool visible) override { objects_[index_].visible = visible; }
    void setText(const QString& text) override { objects_[index_].text = text.left(FormFileLimits::MaxTextChars); }
    void setSwitch19(bool on) override { objects_[index_].switch19 = on; }

private:
    // The form that owns this list also owns this object and destroys it before the list, so the
    // reference stays good for the object's whole life.
    QList<FormTextObject>& objects_;
    qsizetype index_;
};

// Serves as the initial makePrinter, for a named printer as well as for the default one. Full page
// puts the origin at the paper's edge instead of at the printable area, so offsets count from the
// paper itself.
std::unique_ptr<QPrinter> DefaultPrinter(const QString& name) {
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(true);
    SetPrintersOwnPaper(*printer);
    return printer;
}

}  // namespace

// A form opened on the control: the form file's layout and the page being drawn on it.
class StandInForm final : public ReportForm {
public:
    // The list starts with the settings in force, so each page carries its own fonts and colours
    // and can be drawn without looking at earlier pages.
    StandInForm(ReportControlStandIn* control, FormDefinition form)
        : control_(control), form_(std::move(form)), ops_(control->carriedSettings()) {}

    // Called when the control goes away first. Drawing still records after this, but printPage
    // returns a code and settings are no longer remembered.
    void detach() { control_ = nullptr; }

    void setOffsetX(int32_t offset) override { offsetX_ = offset; }
    void setOffsetY(int32_t offset) override { offsetY_ = offset; }
    int32_t orientation() const override { return form_.orientation; }
    int32_t paperDimension1() const override { return form_.paperWidth; }
    int32_t paperDimension2() const override { return form_.paperHeight; }

    // The first match wins, whatever its case. Each call makes a new object, kept until the form
    // is destroyed; the vector may grow without moving the objects, so pointers given out earlier
    // stay valid.
    ReportFormObject* object(const QString& name) override {
        for (qsizetype i = 0; i < form_.textObjects.size(); ++i) {
            if (form_.textObjects[i].name.compare(name, Qt::CaseInsensitive) != 0) continue;
            objects_.push_back(std::make_unique<StandInObject>(form_.textObjects, i));
            return objects_.back().get();
        }
        return nullptr;
    }

    int32_t printPage() override {
        if (!control_ || closed_) return ReportCode::PrinterNotStarted;
        const int32_t code = control_->outputPage({form_, offsetX_, offsetY_, control_->printScale_, ops_});
        // The drawn operations are dropped even when the output returned a failure code, so a
        // second printPage does not repeat the page. Offsets and the texts set on the form's
        // objects are not reset and apply to the next page too.
        ops_ = control_->carriedSettings();
        return code;
    }

    void close() override {
        closed_ = true;
        ops_.clear();
    }

    void setLineStyle(int32_t type, int32_t width, int32_t colour) override {
        setting(PageOpKind::LineStyle, {type, width, colour});
    }
    void setFill(int32_t pattern, int32_t colour) override { setting(PageOpKind::Fill, {pattern, colour}); }
    void setTransparent(int32_t flag) override { setting(PageOpKind::Transparency, {flag}); }
    void setTextDirection(int32_t direction) override { setting(PageOpKind::TextDirection, {direction}); }
    void setFrame(int32_t flag) override { setting(PageOpKind::Frame, {flag}); }
    void setFont(int32_t width, int32_t height, int32_t pitch, const QString& name, bool bold, bool italic,
                 int32_t strikeThrough, int32_t underline) override {
        // The array holds integers, so the two bools become -1 and 0, the same form the other
        // flags use.
        setting(PageOpKind::Font, {width, height, pitch, bold ? -1 : 0, italic ? -1 : 0, strikeThrough, underline}, name);
    }
    void setColor(int32_t rgb, int32_t second, int32_t third) override {
        setting(PageOpKind::Colour, {rgb, second, third});
    }
    void ellipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY) override {
        draw(PageOpKind::Ellipse, {centreX, centreY, radiusX, radiusY});
    }
    void arc(int32_t kind, int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY, int32_t start,
             int32_t end) override {
        draw(PageOpKind::Arc, {kind, centreX, centreY, radiusX, radiusY, start, end});
    }
    void picture(int32_t x, int32_t y, int32_t width, int32_t height, const QString& filePath) override {
        draw(PageOpKind::Picture, {x, y, width, height}, filePath);
    }
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { draw(PageOpKind::Line, {x1, y1, x2, y2}); }
    void textBox(int32_t left, int32_t top, int32_t width, int32_t height, const QString& text) override {
        draw(PageOpKind::TextBox, {left, top, width, height}, text);
    }

private:
    // A drawing call has no result code, so a closed form raises instead. Seven values are what a
    // font or an arc needs; shorter lists are filled with zeros, so a line stores its four
    // coordinates and three zeros.
    void draw(PageOpKind kind, std::array<int32_t, 7> values, const QString& text = QString()) {
        if (closed_) throw ReportFailure(QStringLiteral("フォームは閉じられています"));
        ops_.append(PageOp{kind, values, text});
    }
    // The setting takes its place among the drawing operations, so it affects what is recorded
    // after it. On a closed form draw raises first and the control's settings stay as they were.
    void setting(PageOpKind kind, std::array<int32_t, 7> values, const QString& text = QString()) {
        draw(kind, values, text);
        if (control_) control_->remember(ops_.last());
    }

    ReportControlStandIn* control_;
    FormDefinition form_;
    QList<PageOp> ops_;
    int32_t offsetX_ = 0, offsetY_ = 0;
    bool closed_ = false;
    std::vector<std::unique_ptr<StandInObject>> objects_;
};

ReportControlStandIn::ReportControlStandIn()
    : printerNames([] { return QPrinterInfo::availablePrinterNames(); }), makePrinter(DefaultPrinter) {}

ReportControlStandIn::~ReportControlStandIn() {
    // The open job is abandoned, not finished. Passing job_ itself makes the kind match whatever
    // job is open, and with none open the call does nothing.
    abortJob(job_);
    for (auto& form : forms_)
        if (auto f = form.lock()) f->detach();
}

int32_t ReportControlStandIn::initialize() {
    abortJob(job_);  // no job is left open on the shared control
    failure_.clear();
    settings_.clear();
    printScale_ = 100;
    return 0;
}

int32_t ReportControlStandIn::printerCount() { return int32_t(printerNames().size()); }

// Common end of the start methods. The old failure text goes first, so a start that fails here
// does not show the previous job's reason; a nonzero code drops the output and leaves the control
// without a job.
int32_t ReportControlStandIn::startJob(JobKind kind, std::unique_ptr<PageOutput> output, int32_t code) {
    failure_.clear();
    if (code != 0) return code;
    output_ = std::move(output);
    job_ = kind;
    return 0;
}

int32_t ReportControlStandIn::startPrinter(const QString& printerName, const QString& documentName) {
    // Checked before a printer is made, so a second start leaves the open job untouched.
    if (output_) return ReportCode::PrinterAlreadyStarted;
    const QStringList names = printerNames();
    if (names.isEmpty()) return ReportCode::NoPrinter;
    if (!printerName.isEmpty() && !names.contains(printerName)) return ReportCode::PrinterNotFound;
    std::unique_ptr<QPrinter> printer = makePrinter(printerName);
    if (printer) printer->setDocName(documentName);
    int32_t code = 0;
    auto output = StartPrinterOutput(std::move(printer), &code);
    return startJob(JobKind::Printer, std::move(output), code);
}

int32_t ReportControlStandIn::startDocument(const QString& filePath, const QString&) {
    if (output_) return ReportCode::DocumentAlreadyOpen;
    int32_t code = 0;
    auto output = StartDocumentOutput(filePath, &code);
    return startJob(JobKind::Document, std::move(output), code);
}

int32_t ReportControlStandIn::startOption(int32_t option, const QString& filePath) {
    if (output_) return ReportCode::DocumentAlreadyOpen;
    if (option != 1) return ReportCode::DocumentCreate;  // PDF is the only option output
    int32_t code = 0;
    auto output = StartPdfOutput(filePath, ReportJobName, &code);
    return startJob(JobKind::Pdf, std::move(output), code);
}

std::shared_ptr<ReportForm> ReportControlStandIn::openForm(const QString& formFilePath) {
    QString error;
    std::optional<FormDefinition> form = LoadFormFile(formFilePath, &error);
    if (!form) throw ReportFailure(QStringLiteral("フォームファイルを読めません: ") + error);
    auto opened = std::make_shared<StandInForm>(this, std::move(*form));
    // The control keeps weak references only to detach forms later; the caller owns them. Dropping
    // expired ones here keeps the list from growing with every form opened.
    std::erase_if(forms_, [](const auto& f) { return f.expired(); });
    forms_.push_back(opened);
    return opened;
}

int32_t ReportControlStandIn::attachForm(ReportForm&) { return 0; }

// Zero and negative percentages count as 100. The scale is read when printPage runs, so it may be
// set after the page was drawn.
void ReportControlStandIn::setPrintScale(int16_t percent) { printScale_ = percent > 0 ? percent : 100; }

void ReportControlStandIn::setProperty8(int32_t) {}

int32_t ReportControlStandIn::outputPage(RecordedPage page) {
    if (!output_) return ReportCode::PrinterNotStarted;
    if (pageObserver) pageObserver(page);
    return output_->addPage(page);
}

// Keeps one operation per kind, replaced in its old place: font A, line style, font B leaves font
// B, line style. The list therefore cannot grow beyond the number of setting kinds.
void ReportControlStandIn::remember(const PageOp& setting) {
    for (PageOp& held : settings_) {
        if (held.kind == setting.kind) {
            held = setting;
            return;
        }
    }
    settings_.append(setting);
}

QList<PageOp> ReportControlStandIn::carriedSettings() const { return settings_; }

// Ending another kind than the open one returns notStarted and leaves the job running. The failure
// text must be read before the output is destroyed. The job is closed even when finish returns a
// code, so a new one can start without an abort.
int32_t ReportControlStandIn::endJob(JobKind kind, int32_t notStarted) {
    if (job_ != kind || !output_) return notStarted;
    const int32_t code = output_->finish();
    failure_ = code != 0 ? output_->failure() : QString();
    output_.reset();
    job_ = JobKind::None;
    return code;
}

int32_t ReportControlStandIn::endPrinter() { return endJob(JobKind::Printer, ReportCode::PrinterNotStarted); }
int32_t ReportControlStandIn::endDocument() { return endJob(JobKind::Document, ReportCode::DocumentNotOpen); }
int32_t ReportControlStandIn::endOption() { return endJob(JobKind::Pdf, ReportCode::DocumentNotOpen); }

// Does nothing for another kind, so a caller may call all three abort methods without knowing
// which job is open.
void ReportControlStandIn::abortJob(JobKind kind) {
    if (job_ != kind || !output_) return;
    output_->abandon();
    output_.reset();
    job_ = JobKind::None;
}

void ReportControlStandIn::abortPrinter() { abortJob(JobKind::Printer); }
void ReportControlStandIn::abortDocument() { abortJob(JobKind::Document); }
void ReportControlStandIn::abortOption() { abortJob(JobKind::Pdf); }
