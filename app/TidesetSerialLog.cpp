// The Serial Data page: the log of what the device link receives, its display, saving it
// to a file, and the command line that sends a typed line unchanged.

#include "Tideset.h"

#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTextCursor>

#include "app/CTidesetView.h"
#include "app/FilePrompt.h"
#include "app/forms/TidesetForm.h"
#include "comm/CommProfile.h"
#include "device/CommSpacesManage.h"
#include "foundation/SysDebug.h"

bool Tideset::isLogging() const
{
    // The button offers the opposite of the current state.
    return pUi->btnEnableLog->text() == pView->strStopLog;
}

void Tideset::onCommRxLogMsg(int iCommType, QString strLogMsg)
{
    if (!isLogging())
        return;
    if (strLogBuffer.size() > LOG_BUFFER_LIMIT) {
        strLogBuffer.clear();
        pUi->txbwSerialRx->clear();
    }
    // The texts are the received bytes as Latin-1 characters: back to the same bytes.
    const QByteArray oBytes = strLogMsg.toLatin1();
    strLogBuffer.append(oBytes.constData(), static_cast<size_t>(oBytes.size()));
    updateSerialDataMemo(pUi->txbwSerialRx, iCommType, strLogMsg);
}

void Tideset::updateSerialDataMemo(QTextBrowser* browser, int iCommType, QString text)
{
    // Every comm type keeps its own unfinished line; only serial links are shown.
    const QString strLines = serialLogLines.completeLines(iCommType, text);
    if (!browser || iCommType != COMM::COMM_TYPE_SERIAL || strLines.isEmpty())
        return;
    QTextCursor oCursor(browser->document());
    oCursor.movePosition(QTextCursor::End);
    oCursor.insertText(strLines);
    msgAutoScroll(browser);
}

void Tideset::msgAutoScroll(QTextBrowser* browser)
{
    QTextCursor oCursor = browser->textCursor();
    oCursor.movePosition(QTextCursor::End);
    browser->setTextCursor(oCursor);
    browser->ensureCursorVisible();
}

void Tideset::onEnableLogSwitch()
{
    if (!isLogging()) {
        pUi->btnEnableLog->setText(pView->strStopLog);
        pUi->txbwSerialRx->setReadOnly(true);
        pUi->txbwSerialRx->setEnabled(false);
        msgAutoScroll(pUi->txbwSerialRx);
    } else {
        // While nothing is added the user can scroll, select and copy.
        pUi->btnEnableLog->setText(pView->strStartLog);
        pUi->txbwSerialRx->setEnabled(true);
        pUi->txbwSerialRx->setReadOnly(false);
    }
}

void Tideset::onClearLog()
{
    pUi->txbwSerialRx->clear();
    strLogBuffer.clear();
    serialLogLines.reset();
}

void Tideset::onSaveLog()
{
    if (strLogBuffer.empty())
        return;
    const QString strFile = FilePrompt::saveFileName(this, QMainWindow::tr("Save Log File"), ".",
                                                     QMainWindow::tr("Log Files(*.txt)"));
    if (strFile.isEmpty())
        return;

    // The received bytes as they came, their own line endings included.
    QFile oFile(strFile);
    const qint64 llSize = static_cast<qint64>(strLogBuffer.size());
    bool bSaved = oFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (bSaved) {
        bSaved = oFile.write(strLogBuffer.data(), llSize) == llSize;
        bSaved = oFile.flush() && bSaved;
        oFile.close();
        bSaved = bSaved && oFile.error() == QFileDevice::NoError;
    }
    if (!bSaved) {
        SysDebug* poLog = sysLog();
        if (poLog->getEnable())
            poLog->warning("onSaveLog", 0, "Log file not written");
        MsgBox::show(MSG_BOX_WARNING, QMainWindow::tr("Save Log File"),
                     QMainWindow::tr("The log could not be saved to \"%1\".").arg(strFile), QMessageBox::Ok, 0,
                     QMessageBox::Ok);
    }
}

void Tideset::onSendCommand()
{
    // Sent as typed: no checksum is added and nothing is examined. With no link, or a
    // command too long for one package, nothing goes out.
    QByteArray oCommand = pUi->edtSendCommand->text().toLocal8Bit();
    oCommand.append("\r\n");
    if (!pCommManage->sendCommand(oCommand.constData(), oCommand.size())) {
        SysDebug* poLog = sysLog();
        if (poLog->getEnable())
            poLog->information("onSendCommand", 0, "Command not sent");
    }
}
