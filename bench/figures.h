// The names under which the benchmarks hand their figures to the table, and the median that
// every figure is taken as: one slow run on a shared machine moves it little.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

struct Figures {
    // Benchmarks.
    inline static const std::string Startup = "startup/";
    inline static const std::string Scroll = "scroll/";
    inline static const std::string Find = "find";
    inline static const std::string Memory = "memory/";
    // Counters: the game's figure, its baseline's, and the bare window's with the game's texts;
    // with these suffixes, the widgets painted and the peak memory.
    inline static const std::string Game = "game";
    inline static const std::string Base = "base";
    inline static const std::string Texts = "texts";
    inline static const std::string FirstTime = "first_time"; // a find whose name is drawn for the first time
    inline static const std::string Paints = "_paints";
    inline static const std::string Mb = "_mb";
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench
