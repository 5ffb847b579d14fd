// Reading a large start-up answer into its envelope costs about what parsing it costs:
// the envelope moves the decoded data, it never copies or walks it again.
#include "services/envelope.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// A start-up answer of about `bytes` bytes, shaped like the real one: words, settings,
// colours, slides, categories and product sections.
QByteArray startupAnswer(std::size_t bytes)
{
    // The fixed parts are built first, so the loop below only adds product sections until the size
    // is reached.
    Json data = Json::object();
    data["is_svg"] = false;
    Json words = Json::object();
    // The 400 word values are non-ASCII text, so parsing includes multi-byte UTF-8 strings.
    for (int i = 0; i < 400; ++i) {
        words["word_" + std::to_string(i)] = "متن نمونه شماره " + std::to_string(i);
    }
    data["words"] = words;
    data["app"] = {{"splash_2", true}, {"splash_time", 2}, {"checkout_app", true}};
    data["settings"] = {{"is_fa", true}, {"input_cart", false}};
    data["colors"] = {{"main_color", "#e53935"}, {"sec_color", "#212121"}};
    data["slides"] = Json::array();
    for (int i = 0; i < 10; ++i) {
        data["slides"].push_back({{"img", "https://shop.example/img/slide-" + std::to_string(i) + ".jpg"},
                                  {"type", "product"},
                                  {"value", std::to_string(100 + i)}});
    }
    int section = 0;
    // The object grows by one 40-product section at a time until its dump reaches the target, so
    // the result slightly exceeds bytes. Each check dumps the whole object again, which costs time
    // only once because answer() caches the result.
    while (data.dump().size() < bytes) {
        Json products = Json::array();
        for (int i = 0; i < 40; ++i) {
            // stock is null for every product where i % 3 is 0 (products 0, 3, 6, and so on) and a
            // number otherwise, so both kinds are parsed.
            products.push_back({{"id", section * 100 + i},
                                {"title", "محصول آزمایشی با نام بلند " + std::to_string(i)},
                                {"img", "https://shop.example/img/p" + std::to_string(i) + ".jpg"},
                                {"price", "1,250,000"},
                                {"sell_price", "990,000"},
                                {"stock", i % 3 ? Json(i) : Json()},
                                {"in_stock", true},
                                {"rate", "4.5"}});
        }
        // The post-increment names the current section, as in section_0 or section_1, and then
        // advances the count.
        data["section_" + std::to_string(section++)] = {{"title", "پیشنهاد ویژه"}, {"products", products}};
    }
    data["auth"] = {{"is_sms_reg", true}};
    data["user"] = Json::array();
    // The outer object carries status and data, the shape that readAnswer is given in the envelope
    // benchmark.
    const Json answer = {{"status", true}, {"data", data}};
    return QByteArray::fromStdString(answer.dump());
}

const QByteArray &answer()
{
    // Built once, on first use, at 1 << 20 = 1,048,576 bytes or slightly more; both benchmarks and
    // main share these same bytes.
    static const QByteArray bytes = startupAnswer(1 << 20);
    return bytes;
}

void bareParse(benchmark::State &state)
{
    const QByteArray &bytes = answer();
    for (auto _ : state) {
        // Parses with no callback and with exceptions off, so malformed input yields a discarded
        // value instead of throwing; this is the baseline the envelope is compared with.
        Json j = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        benchmark::DoNotOptimize(j);
    }
    // Bytes per iteration times the iteration count gives the throughput column.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void envelope(benchmark::State &state)
{
    const QByteArray &bytes = answer();
    for (auto _ : state) {
        // Wraps the same bytes in a status-200 response with no transport error, so both
        // benchmarks decode identical input.
        Result r = readAnswer(HttpResponse{200, bytes, std::nullopt}, Variant::Boolean, FailureText::connectFixed());
        // A failed or not-ok result stops the benchmark with an error, so the reporter records no
        // time for it and main prints "ratio: not measured".
        if (!r || !r->ok()) {
            state.SkipWithError("the answer did not decode");
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// Each benchmark runs for at least one second, and its time is shown in milliseconds.
BENCHMARK(bareParse)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(envelope)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each benchmark's time per iteration to print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Only iteration runs without an error are kept, not aggregates such as mean or
            // median; a repeated benchmark keeps its last run's time.
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                // Keyed by function name, which main looks up after the runs as bareParse and
                // envelope.
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Calling answer() here builds the input before any timing starts.
    std::printf("start-up answer: %lld bytes\n", static_cast<long long>(answer().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto parse = reporter.times.find("bareParse");
    const auto env = reporter.times.find("envelope");
    if (parse == reporter.times.end() || env == reporter.times.end()) {
        std::printf("ratio: not measured\n");
        // Returns non-zero when either benchmark has no time, for example when envelope was
        // skipped with an error.
        return 1;
    }
    std::printf("bare parse %.3f ms, envelope %.3f ms, ratio %.3f (target under 1.2)\n", parse->second, env->second,
                env->second / parse->second);
    benchmark::Shutdown();
    return 0;
}
