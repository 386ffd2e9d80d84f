#include "StartupProbe.h"

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

// Watches every object's events until the first exposed window, then removes itself.
// An application filter, because the expose event goes to the native QWindow, which
// exists only once the widget is shown.
class CFirstExposeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* poWatched, QEvent* poEvent) override
    {
        if (poEvent->type() == QEvent::Expose) {
            auto* poWindow = qobject_cast<QWindow*>(poWatched);
            if (poWindow && poWindow->isExposed()) {
                // steady_clock is CLOCK_MONOTONIC, the clock the launcher reads before exec.
                const auto llUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count();
                std::printf("startup-probe first-expose-us=%lld\n", static_cast<long long>(llUs));
                std::fflush(stdout);
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace

void StartupProbe::installIfAsked()
{
    if (qEnvironmentVariable("VELTA_STARTUP_PROBE") != QLatin1String("1"))
        return;
    QCoreApplication* poApp = QCoreApplication::instance();
    poApp->installEventFilter(new CFirstExposeFilter(poApp));
}
