#pragma once

#include <ctime>
#include <deque>

// One time-stamped wide-character message.
struct SMessageItem
{
    static constexpr int TEXT_SIZE = 256; // 255 characters and the NUL

    bool bDisplayEnd = false;   // no longer shown
    bool bChecked = false;      // acknowledged by the user
    time_t tStamp = 0;
    wchar_t wcText[TEXT_SIZE] = {};
};

// A list of messages, appended at the back. Nothing in the system creates one yet.
class CMessageQueue
{
public:
    static constexpr int DISPLAY_SECONDS = 10;

    // Virtual: now() is overridden, so a derived queue may be deleted through this class.
    virtual ~CMessageQueue() = default;

    // Appends a text of at most 255 characters; a longer one (or none) is refused and logged.
    bool addMessage(const wchar_t* pwcText);
    bool checkItemsIdx(int iIdx) const;
    SMessageItem* data(int iIdx);
    int count() const { return static_cast<int>(oItems.size()); }

    void updateDisplayEndFlag();
    void updateDisplayEndProc(int iIdx);
    void updateAllCheckedFlag();
    void updateCheckedProc(int iIdx);

protected:
    // The current time; a seam for tests.
    virtual time_t now() const { return std::time(nullptr); }

private:
    std::deque<SMessageItem> oItems;
};
