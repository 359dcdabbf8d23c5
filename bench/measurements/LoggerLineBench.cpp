// The logger CSV reader over a file of 10,000 lines (budget: under 0.5 s for the whole file).

#include "LoggerCsvLine.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QByteArray LoggerFile(int lines) {
    QByteArray content;
    for (int i = 0; i < lines; ++i) {
        // Days stop at 28, so the date is valid in every month: i = 700 gives 2030/2/2 4:00. After
        // 12 * 672 = 8,064 lines the dates start over, so the last 1,936 lines repeat earlier
        // ones.
        const int day = 1 + i / 24 % 28;
        const int month = 1 + i / (24 * 28) % 12;
        QByteArray line = QStringLiteral("\"2030/%1/%2 %3:00\"").arg(month).arg(day).arg(i % 24).toLatin1();
        // The remainder is at most 996, which keeps the values between 100.00 and 109.96.
        for (int k = 1; k <= 27; ++k) line += ',' + QByteArray::number(100 + 0.01 * ((i * 7 + k) % 997), 'f', 2);
        line += ",0,,x\r\n";
        content += line;
    }
    return content;
}

void BM_ReadLoggerFile(benchmark::State& state) {
    const QByteArray content = LoggerFile(10000);
    for (auto _ : state) {
        int read = 0;
        for (const QString& line : SplitLoggerLines(content))
            if (ReadLoggerLine(line)) ++read;
        // Rejected lines could make a pass look faster, so a short count fails the run.
        if (read != 10000) {
            state.SkipWithError("not every line was read");
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadLoggerFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
