#pragma once
// Helpers shared by the report stand-in tests: forms, pages and PDF pictures.

#include "PageDisplayList.h"

#include <QImage>
#include <QList>
#include <QString>

// The folder of the blank forms shipped with the program.
QString ShippedFormsFolder();

// A page on a blank form of the given page size (mm), with the given operations.
RecordedPage BlankPage(int widthMm, int heightMm, QList<PageOp> ops = {});

PageOp Op(PageOpKind kind, std::array<int32_t, 7> values, const QString& text = QString());

// Renders every page of a PDF at 10 pixels per millimetre with pdftocairo, keeping a smaller copy of
// each among the test pictures ("pdf-pages"); empty on failure, also when a copy cannot be kept.
QList<QImage> RenderPdfPages(const QString& pdfPath);

// A word as pdftotext -bbox extracts it, its box in millimetres on the page, y downward.
struct ExtractedWord {
    QString text;
    double left, top, right, bottom;
};
// The words of a PDF; empty when pdftotext fails.
QList<ExtractedWord> ExtractedPdfWords(const QString& pdfPath);

// True when the pixel is clearly inked (not white).
bool Inked(const QImage& image, int x, int y);
// The share of inked pixels on a row from x0 to x1.
double InkedShare(const QImage& image, int y, int x0, int x1);
