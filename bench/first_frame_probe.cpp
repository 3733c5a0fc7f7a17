// Loaded into a program with LD_PRELOAD, so that the program is measured as it ships: when its
// maximised window has painted and flushed its first frame, tells the measurer the moment and
// the peak memory so far, and ends the process there.
#include "peak_memory.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdlib>
#include <ctime>

namespace {

class FirstFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    // The first paint of a top-level window that has left its normal size for the maximised one.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || seen_ || !object->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow() && widget->isMaximized() && widget->size() != widget->normalGeometry().size()) {
            seen_ = true;
            // Queued: it runs once this paint and its flush to the screen are done.
            QMetaObject::invokeMethod(this, &FirstFrame::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        TellMeasurer(static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec);
        std::_Exit(EXIT_SUCCESS); // nothing after the first frame is measured
    }

    bool seen_ = false;
};

void Install()
{
    if (qEnvironmentVariableIsSet("KORVIX_BENCH_OUT"))
        QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
