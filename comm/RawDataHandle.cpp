/*
 * Holds data in five bounded queues and one line buffer, all guarded by the single mutex oMutex,
 * until a consumer takes it. Text enters through appendStrToBuf and stays in the cutter until
 * retrieveSentence or releaseHeldCr moves finished lines to the sentence queue; the append methods
 * for the queues skip that stage. The queueNext methods take entries in order of arrival. Helpers
 * whose names end in Locked expect the caller to hold the mutex.
 */
#include "comm/RawDataHandle.h"

#include "foundation/SysDebug.h"

#include <QMutexLocker>

#include <cstring>

CRawDataHandle::~CRawDataHandle()
{
    clearAllData();
}

namespace {

// The overflow rule of every queue: a full queue is emptied before the new entry goes in.
// True when it was emptied. The caller holds the handle's lock.
template <typename Q, typename T>
bool PushBounded(Q& oQueue, T oEntry, int iLimit)
{
    // With a limit of 3 and A, B, C queued, adding D leaves only D: the backlog is dropped whole,
    // not just its oldest entry.
    const bool bOverflow = static_cast<int>(oQueue.size()) >= iLimit;
    if (bOverflow)
        oQueue.clear();
    oQueue.push_back(std::move(oEntry));
    return bOverflow;
}

} // namespace

template <typename Q, typename T>
void CRawDataHandle::appendBounded(Q& oQueue, T oEntry, int iLimit, bool bError, const char* pTag,
                                   const char* pMsg)
{
    bool bOverflow = false;
    {
        QMutexLocker oLock(&oMutex);
        bOverflow = PushBounded(oQueue, std::move(oEntry), iLimit);
    }
    // Logged outside the handle's lock: the log has a lock of its own.
    if (bOverflow && sysLog()->getEnable()) {
        if (bError)
            sysLog()->error(pTag, 0, "%s", pMsg);
        else
            sysLog()->warning(pTag, 0, "%s", pMsg);
    }
}

template <typename Q, typename T>
bool CRawDataHandle::takeFront(Q& oQueue, T* poOut)
{
    // Test, copy and removal share one lock, so two consumers cannot take the same entry. A null
    // poOut discards the entry; on an empty queue *poOut keeps its old value.
    QMutexLocker oLock(&oMutex);
    if (oQueue.empty())
        return false;
    if (poOut)
        *poOut = oQueue.front();
    oQueue.pop_front();
    return true;
}

template <typename Q>
int CRawDataHandle::countOf(Q& oQueue)
{
    QMutexLocker oLock(&oMutex);
    return static_cast<int>(oQueue.size());
}

void CRawDataHandle::appendLogMsgToQ(const QByteArray& oData)
{
    appendBounded(qLogMsg, oData, QUEUE_LIMIT, false, "appendLogMsgToQ", "many log messages dosn't process in queue");
}

void CRawDataHandle::appendMsgToQ(const QByteArray& oData)
{
    appendBounded(qMessage, oData, QUEUE_LIMIT, true, "appendMsgToQ", "many messages dosn't process in queue");
}

void CRawDataHandle::appendSentToQ(std::string strLine)
{
    appendBounded(qSentence, std::move(strLine), QUEUE_LIMIT, false, "appendSentToQ",
                  "many sentence dosn't process in queue");
}

void CRawDataHandle::appendBinDataToQ(const QByteArray& oData)
{
    appendBounded(qBinData, oData, QUEUE_LIMIT, false, "appendBinDataToQ",
                  "many binaray datas dosn't process in queue");
}

void CRawDataHandle::appendCmdDataToQ(const QByteArray& oData)
{
    appendBounded(qCmdData, oData, CMD_QUEUE_LIMIT, false, "appendCmdDataToQ",
                  "many command datas dosn't process in queue");
}

void CRawDataHandle::appendStrToBuf(const char* pText, long long llNowMs)
{
    if (!pText || !*pText)
        return;
    QMutexLocker oLock(&oMutex);
    oLineCutter.append(pText, strlen(pText), llNowMs);
}

// Called with the line buffer's mutex held; the log line is written after the sentence
// queue's own bound check, both under this lock (the log never takes ours).
void CRawDataHandle::queueLineLocked(std::string strLine)
{
    if (PushBounded(qSentence, std::move(strLine), QUEUE_LIMIT) && sysLog()->getEnable())
        sysLog()->warning("appendSentToQ", 0, "%s", "many sentence dosn't process in queue");
}

bool CRawDataHandle::queueCutLinesLocked()
{
    bool bAny = false;
    std::string strLine;
    while (oLineCutter.nextLine(&strLine)) {
        queueLineLocked(std::move(strLine));
        bAny = true;
    }
    return bAny;
}

void CRawDataHandle::retrieveSentence()
{
    QMutexLocker oLock(&oMutex);
    queueCutLinesLocked();
}

bool CRawDataHandle::releaseHeldCr(long long llNowMs)
{
    QMutexLocker oLock(&oMutex);
    // If the cutter released nothing, there are no new lines to collect. True from this method
    // means that at least one sentence was queued.
    if (!oLineCutter.flushHeldCrIfQuiet(llNowMs))
        return false;
    return queueCutLinesLocked();
}

bool CRawDataHandle::queueNextLogMsg(QByteArray* poOut) { return takeFront(qLogMsg, poOut); }
bool CRawDataHandle::queueNextMessage(QByteArray* poOut) { return takeFront(qMessage, poOut); }
bool CRawDataHandle::queueNextSentence(std::string* poOut) { return takeFront(qSentence, poOut); }
bool CRawDataHandle::queueNextBinData(QByteArray* poOut) { return takeFront(qBinData, poOut); }
bool CRawDataHandle::queueNextCmdData(QByteArray* poOut) { return takeFront(qCmdData, poOut); }

// Makes sure the text contains a CRLF, working in place, and returns its new length. Up to three
// bytes are written from pText[iLen] on, so the buffer needs room for iLen + 3. "AB", "AB\r" and
// "AB\n" all become "AB\r\n" with length 4.
int CRawDataHandle::reComposeCRLF(char* pText, int iLen)
{
    if (!pText || iLen < 0)
        return 0;
    // Most lines arrive whole: no need to look further.
    if (iLen >= 2 && pText[iLen - 2] == '\r' && pText[iLen - 1] == '\n')
        return iLen;
    // A CRLF anywhere is enough: "AB\r\nCD" returns 6 unchanged, and no NUL is written.
    for (int i = 0; i + 1 < iLen; ++i) {
        if (pText[i] == '\r' && pText[i + 1] == '\n')
            return iLen;
    }
    if (iLen > 0 && pText[iLen - 1] == '\n') {
        pText[iLen - 1] = '\r';
        pText[iLen] = '\n';
        pText[iLen + 1] = '\0';
        return iLen + 1;
    }
    if (iLen > 0 && pText[iLen - 1] == '\r') {
        pText[iLen] = '\n';
        pText[iLen + 1] = '\0';
        return iLen + 1;
    }
    pText[iLen] = '\r';
    pText[iLen + 1] = '\n';
    pText[iLen + 2] = '\0';
    return iLen + 2;
}

void CRawDataHandle::clearQueueLogMsg() { QMutexLocker oLock(&oMutex); qLogMsg.clear(); }
void CRawDataHandle::clearQueueMessage() { QMutexLocker oLock(&oMutex); qMessage.clear(); }
void CRawDataHandle::clearQueueSentence() { QMutexLocker oLock(&oMutex); qSentence.clear(); }
void CRawDataHandle::clearQueueBinData() { QMutexLocker oLock(&oMutex); qBinData.clear(); }
void CRawDataHandle::clearQueueCmdData() { QMutexLocker oLock(&oMutex); qCmdData.clear(); }

void CRawDataHandle::clearStrBuf(std::string strNew)
{
    // One lock across both steps keeps another thread's text from landing between the reset and
    // the new start.
    QMutexLocker oLock(&oMutex);
    oLineCutter.reset();
    oLineCutter.append(strNew);
}

void CRawDataHandle::clearAllData()
{
    // Each step takes and frees the lock by itself, so an append from another thread can put data
    // into a part already cleared.
    clearStrBuf(std::string());
    clearQueueLogMsg();
    clearQueueMessage();
    clearQueueSentence();
    clearQueueBinData();
    clearQueueCmdData();
}

void CRawDataHandle::swapQueueMessage(std::deque<QByteArray>* poQueue)
{
    if (!poQueue)
        return;
    // Hands over the whole queue without copying entries. What poQueue held becomes the new queue
    // with no limit check, so pass an empty one to drain it.
    QMutexLocker oLock(&oMutex);
    qMessage.swap(*poQueue);
}

int CRawDataHandle::findSentenceChartIndex(const char* pText, char cChar)
{
    if (!pText)
        return -1;
    const char* pFirst = strchr(pText, cChar);
    if (!pFirst)
        return -1;
    // A match at position 0 gives way to the next one, so the result is where a following piece
    // begins. For '$', "AB$C" and "$A$B" give 2, "$AB" gives 0 and "AB" gives -1.
    if (pFirst != pText)
        return static_cast<int>(pFirst - pText);
    const char* pNext = strchr(pText + 1, cChar);
    return pNext ? static_cast<int>(pNext - pText) : 0;
}

int CRawDataHandle::findI62Sentence(const char* pText, int iLen)
{
    const int iBang = findSentenceChartIndex(pText, '!');
    const int iDollar = findSentenceChartIndex(pText, '$');
    if (iBang < 0 && iDollar < 0)
        return -1;
    // Neither mark occurs after the start, so the piece runs to the end: "$AB" with iLen 3 gives
    // 3.
    if (iBang <= 0 && iDollar <= 0)
        return iLen;
    // The nearer mark ends the piece: "!A$B!C" has '!' at 4 and '$' at 2, giving 2. When just one
    // is positive, as in "!AB$CD" with 0 and 3, the last return gives 3.
    if (iBang > 0 && iDollar > 0)
        return iBang < iDollar ? iBang : iDollar;
    return iBang > 0 ? iBang : iDollar;
}

int CRawDataHandle::logMsgCount() { return countOf(qLogMsg); }
int CRawDataHandle::messageCount() { return countOf(qMessage); }
int CRawDataHandle::sentenceCount() { return countOf(qSentence); }
int CRawDataHandle::binDataCount() { return countOf(qBinData); }
int CRawDataHandle::cmdDataCount() { return countOf(qCmdData); }

int CRawDataHandle::strBufSize()
{
    QMutexLocker oLock(&oMutex);
    return static_cast<int>(oLineCutter.tail().size());
}
