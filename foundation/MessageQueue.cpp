/*
 * Keeps time-stamped messages in order of arrival and marks them as no longer shown, by age or by
 * acknowledgement. Other methods reach items by index through data, which answers a bad index with
 * null and, if logging is on, an error entry. Marking removes nothing, so indexes stay valid.
 */
#include "foundation/MessageQueue.h"

#include <cwchar>

#include "foundation/SysDebug.h"

bool CMessageQueue::addMessage(const wchar_t* pwcText)
{
    // A null text gets the length 256 and so takes the refusal path before the copy.
    const size_t uLen = pwcText ? std::wcslen(pwcText) : SMessageItem::TEXT_SIZE;
    if (uLen >= static_cast<size_t>(SMessageItem::TEXT_SIZE)) {
        SysDebug* poLog = Pattern::Singleton<SysDebug>::instance();
        if (poLog->getEnable())
            poLog->error("addMessage", 0, "Message is too long");
        return false;
    }
    SMessageItem oItem;
    oItem.tStamp = now();
    std::wmemcpy(oItem.wcText, pwcText, uLen);
    oItem.wcText[uLen] = L'\0';
    oItems.push_back(oItem);
    return true;
}

bool CMessageQueue::checkItemsIdx(int iIdx) const
{
    if (iIdx >= 0 && iIdx < count())
        return true;
    SysDebug* poLog = Pattern::Singleton<SysDebug>::instance();
    if (poLog->getEnable())
        poLog->error("checkItemsIdx", 0, "Not found item");
    return false;
}

SMessageItem* CMessageQueue::data(int iIdx)
{
    return checkItemsIdx(iIdx) ? &oItems[static_cast<size_t>(iIdx)] : nullptr;
}

void CMessageQueue::updateDisplayEndFlag()
{
    for (int i = 0; i < count(); ++i)
        updateDisplayEndProc(i);
}

void CMessageQueue::updateDisplayEndProc(int iIdx)
{
    SMessageItem* poItem = data(iIdx);
    if (!poItem || poItem->bDisplayEnd)
        return;
    const time_t tNow = now();
    // The difference is taken without sign, so a message also expires when the clock is set back
    // by more than 10 seconds.
    const time_t tAge = tNow > poItem->tStamp ? tNow - poItem->tStamp : poItem->tStamp - tNow;
    if (tAge > DISPLAY_SECONDS)
        poItem->bDisplayEnd = true;
}

void CMessageQueue::updateAllCheckedFlag()
{
    for (int i = 0; i < count(); ++i)
        updateCheckedProc(i);
}

void CMessageQueue::updateCheckedProc(int iIdx)
{
    SMessageItem* poItem = data(iIdx);
    // A message that has already timed out is skipped and keeps bChecked false.
    if (!poItem || poItem->bDisplayEnd)
        return;
    poItem->bDisplayEnd = true;
    poItem->bChecked = true;
}
