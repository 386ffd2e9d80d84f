// LIBS: app Qt5::Test Qt5::SerialPort
// How light the program is while the device streams, and how fast its window appears.
//
// Idle CPU: this process opens the real main window, the simulated transponder runs as a
// child process (velta-sim, its time not counted); the window's simulator entry is
// selected and Connect clicked through QTest. Once the device is identified the process
// measures its own user+system time (getrusage) over a window of seconds, on Home and on
// Other Vessels, with the simulator's default stations and again with --targets 500.
//
// Start-up: the program itself (velta-configurator) is started with VELTA_STARTUP_PROBE=1,
// which prints a CLOCK_MONOTONIC stamp on the first exposed window; the time from just
// before exec to that stamp is taken 5 times cold (the page cache of the program and its
// libraries dropped, as far as no other process maps them) and 5 times warm.
//
//   bench_program_idle [--seconds N] [--skip-idle] [--skip-startup]
// Run it from a Release build, under Xvfb (xvfb-run -a) and with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/CTidesetView.h"
#include "app/PortCatalogue.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"

#ifndef VELTA_SIM_PATH
#error "VELTA_SIM_PATH names the velta-sim program"
#endif
#ifndef VELTA_APP_PATH
#error "VELTA_APP_PATH names the velta-configurator program"
#endif

namespace {

constexpr int kWaitMs = 30000;
// After identification: the Wi-Fi query and the first full table fill are start-up work.
constexpr int kSettleMs = 15000;

double cpuSeconds()
{
    rusage oUsage{};
    getrusage(RUSAGE_SELF, &oUsage);
    return oUsage.ru_utime.tv_sec + oUsage.ru_utime.tv_usec / 1e6 + oUsage.ru_stime.tv_sec
           + oUsage.ru_stime.tv_usec / 1e6;
}

long long monotonicUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString firstLineOf(const QString& strPath, const QString& strKey)
{
    QFile oFile(strPath);
    if (!oFile.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& baLine : oFile.readAll().split('\n')) {
        if (baLine.startsWith(strKey.toLatin1()))
            return QString::fromLatin1(baLine).trimmed();
    }
    return QString();
}

void printMachine()
{
    const QString strModel = firstLineOf(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
    QFile oLoad(QStringLiteral("/proc/loadavg"));
    QString strLoad;
    if (oLoad.open(QIODevice::ReadOnly))
        strLoad = QString::fromLatin1(oLoad.readAll()).trimmed();
    std::printf("machine: %s; %ld cores online; Qt %s; platform %s\n",
                qPrintable(strModel.section(QLatin1Char(':'), 1).trimmed()), sysconf(_SC_NPROCESSORS_ONLN),
                qVersion(), qPrintable(QGuiApplication::platformName()));
    std::printf("load average now: %s\n", qPrintable(strLoad));
    std::fflush(stdout);
}

// The simulated transponder as run.sh starts it, as a child process.
class CSimProcess
{
public:
    bool start(const QString& strLink, const QStringList& lstExtra)
    {
        oProcess.setProgram(QStringLiteral(VELTA_SIM_PATH));
        oProcess.setArguments(QStringList{QStringLiteral("--quiet"), QStringLiteral("--link"), strLink} + lstExtra);
        oProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        oProcess.start();
        if (!oProcess.waitForStarted(kWaitMs))
            return false;
        QElapsedTimer oTimer;
        oTimer.start();
        while (!oProcess.canReadLine() && oTimer.elapsed() < kWaitMs)
            oProcess.waitForReadyRead(200);
        return oProcess.canReadLine() && QString::fromLocal8Bit(oProcess.readLine()).trimmed() == strLink;
    }
    ~CSimProcess()
    {
        oProcess.terminate();
        if (!oProcess.waitForFinished(10000))
            oProcess.kill();
        oProcess.waitForFinished(10000);
    }

private:
    QProcess oProcess;
};

// Percent of one core used by this process over iSeconds of running the event loop.
// A plain event loop, as the program runs it: QTest::qWait would wake every 10 ms.
double measureIdle(int iSeconds)
{
    const double dStart = cpuSeconds();
    QElapsedTimer oWall;
    oWall.start();
    QEventLoop oLoop;
    QTimer::singleShot(iSeconds * 1000, &oLoop, &QEventLoop::quit);
    oLoop.exec();
    const double dCpu = cpuSeconds() - dStart;
    return 100.0 * dCpu / (oWall.elapsed() / 1000.0);
}

bool runIdleCase(const QString& strLabel, const QStringList& lstSimArgs, int iSeconds)
{
    QTemporaryDir oDir;
    const QString strLink = oDir.path() + QStringLiteral("/ttyVELTA0");
    CSimProcess oSim;
    if (!oSim.start(strLink, lstSimArgs)) {
        std::fprintf(stderr, "%s: the simulator did not start\n", qPrintable(strLabel));
        return false;
    }
    qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, strLink.toLocal8Bit());

    std::unique_ptr<Tideset> poWindow(new Tideset);
    poWindow->setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    poWindow->show();
    if (!QTest::qWaitForWindowExposed(poWindow.get(), kWaitMs))
        return false;
    Ui::Tideset& ui = *poWindow->form();
    WgComboBox& oPorts = poWindow->view()->portSelector;
    const int iSim = oPorts.findText(QStringLiteral("AIS Virtual Com (%1)").arg(strLink));
    if (iSim < 0) {
        std::fprintf(stderr, "%s: the simulator is not in the port list\n", qPrintable(strLabel));
        return false;
    }
    oPorts.setCurrentIndex(iSim);
    QTest::mouseClick(ui.btnCommConnt, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return ui.wgMainMenu->isEnabled(); }, kWaitMs)) {
        std::fprintf(stderr, "%s: the device was not identified\n", qPrintable(strLabel));
        return false;
    }
    QTest::qWait(kSettleMs);

    const double dHome = measureIdle(iSeconds);
    QTest::mouseClick(ui.btnMMOtherVessels, Qt::LeftButton);
    QTest::qWait(2000);
    const int iRows = ui.tbvwOtherVessels->model()->rowCount();
    const double dVessels = measureIdle(iSeconds);
    std::printf("idle CPU, %-26s Home %5.2f %%   Other Vessels %5.2f %% (%d rows)   of one core over %d s each\n",
                qPrintable(strLabel), dHome, dVessels, iRows, iSeconds);
    std::fflush(stdout);

    poWindow.reset();
    qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE);
    return true;
}

// Drops the cached pages of the program and of every library this process maps (the
// program maps the same Qt and system libraries); pages mapped by others stay.
void dropCaches()
{
    std::set<std::string> setFiles = {VELTA_APP_PATH};
    QFile oMaps(QStringLiteral("/proc/self/maps"));
    if (oMaps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& baLine : oMaps.readAll().split('\n')) {
            const int iSlash = baLine.indexOf('/');
            if (iSlash >= 0 && baLine.contains(".so"))
                setFiles.insert(baLine.mid(iSlash).toStdString());
        }
    }
    for (const std::string& strFile : setFiles) {
        const int iFd = ::open(strFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (iFd < 0)
            continue;
        ::posix_fadvise(iFd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(iFd);
    }
}

// Milliseconds from just before exec to the program's first exposed window; -1 on failure.
double startupOnce(const QString& strHome)
{
    QProcess oApp;
    QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
    oEnv.insert(QStringLiteral("VELTA_STARTUP_PROBE"), QStringLiteral("1"));
    oEnv.insert(QStringLiteral("HOME"), strHome);
    oEnv.remove(QString::fromLatin1(CSystemPortCatalogue::SIM_PORT_VARIABLE));
    oApp.setProcessEnvironment(oEnv);
    oApp.setWorkingDirectory(strHome);
    oApp.setProgram(QStringLiteral(VELTA_APP_PATH));
    oApp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long llStartUs = monotonicUs();
    oApp.start();
    double dMs = -1;
    QElapsedTimer oTimer;
    oTimer.start();
    QByteArray baOut;
    while (oTimer.elapsed() < kWaitMs && oApp.state() != QProcess::NotRunning) {
        oApp.waitForReadyRead(100);
        baOut += oApp.readAllStandardOutput();
        const int iAt = baOut.indexOf("first-expose-us=");
        if (iAt >= 0 && baOut.indexOf('\n', iAt) > iAt) {
            const long long llExposeUs = baOut.mid(iAt + 16, baOut.indexOf('\n', iAt) - iAt - 16).toLongLong();
            dMs = (llExposeUs - llStartUs) / 1000.0;
            break;
        }
    }
    oApp.terminate();
    if (!oApp.waitForFinished(10000))
        oApp.kill();
    oApp.waitForFinished(10000);
    return dMs;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

void runStartup()
{
    QTemporaryDir oHome;
    std::vector<double> vCold, vWarm;
    for (int i = 0; i < 5; ++i) {
        dropCaches();
        vCold.push_back(startupOnce(oHome.path()));
    }
    startupOnce(oHome.path());
    for (int i = 0; i < 5; ++i)
        vWarm.push_back(startupOnce(oHome.path()));
    auto list = [](const std::vector<double>& v) {
        QStringList lst;
        for (double d : v)
            lst << QString::number(d, 'f', 0);
        return lst.join(QStringLiteral(" "));
    };
    std::printf("start-up to first shown window: cold median %.0f ms (%s), warm median %.0f ms (%s)\n",
                median(vCold), qPrintable(list(vCold)), median(vWarm), qPrintable(list(vWarm)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The program's per-user files go to a folder of the run's own.
    QTemporaryDir oHome;
    qputenv("HOME", oHome.path().toLocal8Bit());
    QDir::setCurrent(oHome.path());
    QApplication app(argc, argv);
    int iSeconds = 60;
    bool bIdle = true, bStartup = true;
    const QStringList lstArgs = QCoreApplication::arguments();
    for (int i = 1; i < lstArgs.size(); ++i) {
        if (lstArgs[i] == QLatin1String("--seconds") && i + 1 < lstArgs.size())
            iSeconds = std::max(1, lstArgs[++i].toInt());
        else if (lstArgs[i] == QLatin1String("--skip-idle"))
            bIdle = false;
        else if (lstArgs[i] == QLatin1String("--skip-startup"))
            bStartup = false;
    }
    printMachine();
    bool bOk = true;
    if (bIdle) {
        bOk = runIdleCase(QStringLiteral("default stations:"), {}, iSeconds) && bOk;
        bOk = runIdleCase(QStringLiteral("--targets 500:"), {QStringLiteral("--targets"), QStringLiteral("500")},
                          iSeconds)
              && bOk;
    }
    if (bStartup)
        runStartup();
    return bOk ? 0 : 1;
}
