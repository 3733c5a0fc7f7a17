// Runs a job for every row of a picture on all the machine's cores. Each row's result depends
// only on the row, so the picture is the same whichever thread takes which row.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace photo {

template <typename Job>
void forEachRow(int height, const Job &job)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int y = next++; y < height; y = next++)
            job(y);
    };
    const unsigned cores = std::thread::hardware_concurrency();
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < cores; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
}

} // namespace photo
