/*
 * Stores the benchmark runs as they come in and prints them at the end as one aligned table with
 * targets and verdicts. The library calls ReportContext first, ReportRuns as results arrive and
 * Finalize last, so the first two only store. Finalize picks the stored runs by the prefix of
 * their names, turns their counters into rows of ready text and hands these to Print; the notes on
 * stderr output follow the table.
 */
#include "table.h"

#include "figures.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace bench {
namespace {

constexpr double FrameMs = 1000.0 / 60.0; // 16.7 ms

// `format` must take exactly one double. Text beyond 63 characters is cut off.
std::string Format(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Row {
    std::string figure, game, base, ratio, share, painted, target, met;
};

void Print(const std::vector<Row> &rows)
{
    const std::vector<std::string Row::*> columns = {&Row::figure, &Row::game, &Row::base, &Row::ratio, &Row::share,
                                                     &Row::painted, &Row::target, &Row::met};
    // Each column is as wide as its widest cell, the heading included. A 4-character cell in a
    // 10-wide column is padded with 8 spaces, two of them the gap to the next column.
    std::vector<std::size_t> widths(columns.size(), 0);
    for (const Row &row : rows)
        for (std::size_t c = 0; c < columns.size(); ++c)
            widths[c] = std::max(widths[c], (row.*columns[c]).size());
    std::size_t total = 0;
    for (std::size_t w : widths)
        total += w + 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < columns.size(); ++c)
            line += (rows[r].*columns[c]) + std::string(widths[c] - (rows[r].*columns[c]).size() + 2, ' ');
        std::printf("%s\n", line.c_str());
        // The first row is taken to be the headings and is ruled off from the rest.
        if (r == 0)
            std::printf("%s\n", std::string(total, '-').c_str());
    }
}

std::string Met(bool met)
{
    return met ? "yes" : "NO";
}

} // namespace

bool Table::ReportContext(const Context &context)
{
    cpus_ = context.cpu_info.num_cpus;
    return true;
}

void Table::ReportRuns(const std::vector<Run> &runs)
{
    // function_name leaves out suffixes such as the iteration count, so the titles cut from it in
    // Finalize stay plain. A later run of the same name replaces the earlier one.
    for (const Run &run : runs)
        runs_.insert_or_assign(run.run_name.function_name, run);
}

void Table::Finalize()
{
    std::vector<Row> rows = {{"figure", "KORVIX", "baseline", "ratio", "of a 16.7 ms frame", "widgets painted", "target", "met"}};
    std::vector<std::string> notes;
    const auto each = [&](const std::string &prefix, const std::function<void(const std::string &, const Run &)> &add) {
        for (const auto &[name, run] : runs_)
            if (name.rfind(prefix, 0) == 0) {
                // A failed run may lack its counters, so it gets a row of its own and never
                // reaches `add`, where looking up a missing counter would throw.
                if (run.error_occurred)
                    rows.push_back({name, "failed: " + run.error_message, "", "", "", "", "", "NO"});
                else
                    add(name.substr(prefix.size()), run);
            }
    };
    const auto counter = [](const Run &run, const std::string &name) { return run.counters.at(name).value; };

    // The verdict uses the unrounded ratio: 125.3 ms against 100 ms prints as 1.25x, yet the
    // target is not met.
    const auto startup = [&](const std::string &figure, const Run &run, const std::string &base, const std::string &baseName) {
        const double ratio = counter(run, Figures::Game) / counter(run, base);
        rows.push_back({figure, Format("%.1f ms", counter(run, Figures::Game)), baseName + Format(" %.1f ms", counter(run, base)),
                        Format("%.2fx", ratio), "", "", "within 1.25x", Met(ratio <= 1.25)});
    };
    // The target here is a difference, not a ratio: 62 MB against 50 MB prints as 1.24x (+12.0 MB)
    // and is met.
    const auto memory = [&](const std::string &figure, const Run &run) {
        const double game = counter(run, Figures::Game + Figures::Mb), base = counter(run, Figures::Base + Figures::Mb);
        rows.push_back({figure, Format("%.1f MB", game), Format("bare QWidget %.1f MB", base),
                        Format("%.2fx", game / base) + Format(" (%+.1f MB)", game - base), "", "", "bare + 15 MB",
                        Met(game - base <= 15)});
    };
    // The counters hold milliseconds, whatever unit the benchmark itself was registered with. A
    // game figure of 0.5 ms is 3.0% of a frame, and a figure equal to the target does not meet it.
    const auto step = [&](const std::string &figure, const std::string &baseName, const Run &run, double targetMs) {
        const double game = counter(run, Figures::Game);
        rows.push_back({figure, Format("%.3f ms", game), baseName + Format(" %.3f ms", counter(run, Figures::Base)),
                        Format("%.2fx", game / counter(run, Figures::Base)), Format("%.1f%%", 100 * game / FrameMs),
                        Format("%.1f", counter(run, Figures::Game + Figures::Paints)) +
                            Format(" vs %.1f", counter(run, Figures::Base + Figures::Paints)),
                        Format("under %.0f ms", targetMs), Met(game < targetMs)});
    };

    each(Figures::Startup, [&](const std::string &platform, const Run &run) {
        startup("start-up to first frame, " + platform, run, Figures::Base, "bare QWidget");
        startup("  the same, against the game's two texts alone", run, Figures::Texts, "bare + heading + END");
        memory("peak memory at first frame, " + platform, run);
        notes.push_back("stderr of KORVIX at start on " + platform + ", beyond the bare window's: " +
                        (run.report_label.empty() ? std::string("nothing") : run.report_label));
    });
    each(Figures::Scroll, [&](const std::string &bar, const Run &run) {
        step("scroll step " + bar + ": Change + repaint", "QScrollArea step", run, 1);
    });
    // The prefix is the benchmark's whole name here, so the remainder handed on is empty and
    // ignored.
    each(Figures::Find, [&](const std::string &, const Run &run) {
        step("find: marker Click + repaint", "QLabel pair", run, 2);
        const double first = counter(run, Figures::FirstTime);
        rows.push_back({"  a name's first find (glyphs drawn anew)", Format("%.3f ms", first), "", "", Format("%.1f%%", 100 * first / FrameMs),
                        "", "under 2 ms", Met(first < 2)});
    });
    each(Figures::Memory, [&](const std::string &, const Run &run) { memory("peak memory over a session, offscreen", run); });

    std::printf("\nKORVIX against bare Qt, measured by turns in one run on %d CPUs; medians\n\n", cpus_);
    Print(rows);
    std::printf("\n");
    for (const std::string &note : notes)
        std::printf("%s\n", note.c_str());
}

} // namespace bench
