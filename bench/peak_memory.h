// The process's own peak resident memory, VmHWM, in KiB. Read inside the process: a parent's
// rusage of a child counts the parent's own pages that the child had before it started its program.
#pragma once

#include <QFile>

inline long long PeakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

// Writes what a measured process tells its measurer to the file that KORVIX_BENCH_OUT names:
// the moment of its first frame (CLOCK_MONOTONIC nanoseconds, 0 if not measured) and its peak.
inline void TellMeasurer(long long firstFrameNs)
{
    QFile out(qEnvironmentVariable("KORVIX_BENCH_OUT"));
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(firstFrameNs) + ' ' + QByteArray::number(PeakKib()));
}
