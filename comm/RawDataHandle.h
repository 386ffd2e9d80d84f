#pragma once

// The receive queues of one link: what it has received and nobody has consumed yet.
// The transport base fills them on the worker thread; the device protocol drains them.
// Every queue is bounded, and so is the line buffer, because some links are kept open
// while nothing drains them.

#include "comm/LineCutter.h"

#include <QByteArray>
#include <QMutex>

#include <deque>
#include <string>

class CRawDataHandle
{
public:
    static constexpr int QUEUE_LIMIT = 1000;
    static constexpr int CMD_QUEUE_LIMIT = 100;
    // Longest text kept without a terminator, and longest line handed on.
    static constexpr int LINE_BUF_LIMIT = 4096;

    CRawDataHandle() = default;
    ~CRawDataHandle();
    CRawDataHandle(const CRawDataHandle&) = delete;
    CRawDataHandle& operator=(const CRawDataHandle&) = delete;

    // Appending. A full queue is emptied with a log line before the new entry goes in.
    void appendLogMsgToQ(const QByteArray& oData);
    void appendMsgToQ(const QByteArray& oData);
    void appendSentToQ(std::string strLine);
    void appendBinDataToQ(const QByteArray& oData);
    void appendCmdDataToQ(const QByteArray& oData);
    // Appends the text up to its first NUL to the line buffer. llNowMs is the receiver's
    // clock, for the quiet time of a held CR (releaseHeldCr).
    void appendStrToBuf(const char* pText, long long llNowMs = 0);
    // Queues the lines the buffer holds; the cutting rules are CLineCutter's.
    void retrieveSentence();
    // Once the link has been quiet for CLineCutter::kCrQuietMs since the text that ended in
    // a held CR, that CR ends its line and the line is queued. True when a line was queued.
    bool releaseHeldCr(long long llNowMs);

    // Taking: false (argument untouched) when the queue is empty.
    bool queueNextLogMsg(QByteArray* poOut);
    bool queueNextMessage(QByteArray* poOut);
    bool queueNextSentence(std::string* poOut);
    bool queueNextBinData(QByteArray* poOut);
    bool queueNextCmdData(QByteArray* poOut);

    // Makes a line of iLen characters end in exactly one CR LF, in place, and NUL-terminates
    // it. pText needs room for three more bytes. Returns the new length.
    static int reComposeCRLF(char* pText, int iLen);

    void clearQueueLogMsg();
    void clearQueueMessage();
    void clearQueueSentence();
    void clearQueueBinData();
    void clearQueueCmdData();
    void clearStrBuf(std::string strNew);
    void clearAllData();
    void swapQueueMessage(std::deque<QByteArray>* poQueue);

    // Where the next sentence start character comes; see the .cpp.
    static int findSentenceChartIndex(const char* pText, char cChar);
    static int findI62Sentence(const char* pText, int iLen);

    // Sizes, for watching the bounds.
    int logMsgCount();
    int messageCount();
    int sentenceCount();
    int binDataCount();
    int cmdDataCount();
    int strBufSize();

private:
    template <typename Q, typename T>
    void appendBounded(Q& oQueue, T oEntry, int iLimit, bool bError, const char* pTag, const char* pMsg);
    template <typename Q, typename T>
    bool takeFront(Q& oQueue, T* poOut);
    template <typename Q>
    int countOf(Q& oQueue);
    void queueLineLocked(std::string strLine);
    // Moves the cut lines into the sentence queue; true when there was one.
    bool queueCutLinesLocked();

    QMutex oMutex;
    COMM::CLineCutter oLineCutter{static_cast<size_t>(LINE_BUF_LIMIT), "retrieveSentence"};
    std::deque<QByteArray> qLogMsg;
    std::deque<QByteArray> qMessage;
    std::deque<std::string> qSentence;
    std::deque<QByteArray> qBinData;
    std::deque<QByteArray> qCmdData;
};
