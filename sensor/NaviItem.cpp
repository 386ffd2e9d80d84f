/*
 * Holds a navigation item as a list of nodes with their selection state and screen positions, and
 * stores it in a binary file. The accessors refuse an index outside the list. Features carry a
 * pointer to themselves, so code that copies one must set the pointer again for the new owner.
 * Screen points go to the screen chosen by initial until finished releases it. exportItem and
 * importItem walk the same order of fields with fixed widths, so a change to one needs the same
 * change in the other.
 */
#include "sensor/NaviItem.h"

#include <cstdint>
#include <cstring>

#include "foundation/SysDebug.h"

namespace NaviScope {

namespace {

const int SCREEN_POINT_NONE = 999999999;
const short ITEM_VERSION = 1;
const size_t POINTER_BYTES = 8;        // the file's room for a memory address
const size_t ITEM_FEATURE_BYTES = 256;
const size_t NODE_FEATURE_BYTES = 32;
const size_t ITEM_BLOCK_SPARE = 112;
// Bytes of a node in the file without its description text.
const long NODE_FILE_BYTES = SNaviNodeData::HEAD_SIZE + NODE_FEATURE_BYTES + 16 + SNaviNodeData::ATTR_SIZE + 4;

void logError(const char* pcFunction, const char* pcText)
{
    if (sysLog()->getEnable())
        sysLog()->error(pcFunction, 0, "%s", pcText);
}

bool writeBytes(FILE* pFile, const void* pData, size_t uSize)
{
    return fwrite(pData, 1, uSize, pFile) == uSize;
}

bool readBytes(FILE* pFile, void* pData, size_t uSize)
{
    return fread(pData, 1, uSize, pFile) == uSize;
}

// Writes the value's own bytes, in the machine's byte order. Callers name T, because the deduced
// type would otherwise set the width in the file.
template <typename T>
bool writeValue(FILE* pFile, T value)
{
    return writeBytes(pFile, &value, sizeof(T));
}

template <typename T>
bool readValue(FILE* pFile, T* pValue)
{
    return readBytes(pFile, pValue, sizeof(T));
}

// Bytes from the read position to the end of the file; -1 when the stream cannot tell.
long bytesLeft(FILE* pFile)
{
    const long lHere = ftell(pFile);
    // Measures by seeking to the end, then goes back to the old position so that the caller can
    // read on.
    if (lHere < 0 || fseek(pFile, 0, SEEK_END) != 0)
        return -1;
    const long lEnd = ftell(pFile);
    if (fseek(pFile, lHere, SEEK_SET) != 0 || lEnd < lHere)
        return -1;
    return lEnd - lHere;
}

bool writeZeros(FILE* pFile, size_t uSize)
{
    static const unsigned char ZEROS[ITEM_FEATURE_BYTES] = {};
    return uSize <= sizeof(ZEROS) && writeBytes(pFile, ZEROS, uSize);
}

} // namespace

SNaviNodeData::SNaviNodeData()
    : bMoving(false)
{
    memset(ucHead, 0, sizeof(ucHead));
    memset(&feature, 0, sizeof(feature));
    feature.pData = &feature;
    // Latitude 91 and longitude 181 lie outside the real ranges and mark an unset position;
    // importItem refuses them.
    ptPos.dLat = 91.0;
    ptPos.dLon = 181.0;
    memset(ucAttr, 0, sizeof(ucAttr));
    for (Unit::SPointC2dI& pt : ptScreen)
        pt.iX = pt.iY = SCREEN_POINT_NONE;
    measure.dRange = -1.0;
    measure.dBearing = 360.0;
    measure.dBearing2 = 360.0;
}

SNaviNodeData::SNaviNodeData(const SNaviNodeData& other)
{
    *this = other;
}

SNaviNodeData& SNaviNodeData::operator=(const SNaviNodeData& other)
{
    if (this == &other)
        return *this;
    memcpy(ucHead, other.ucHead, sizeof(ucHead));
    feature = other.feature;
    // The copied pointer still leads into the other node and would dangle once that node is gone.
    feature.pData = &feature;
    ptPos = other.ptPos;
    memcpy(ucAttr, other.ucAttr, sizeof(ucAttr));
    bMoving = other.bMoving;
    for (int i = 0; i < SCREEN_COUNT; ++i)
        ptScreen[i] = other.ptScreen[i];
    measure = other.measure;
    strDescription = other.strDescription;
    return *this;
}

// The name lies in the head from byte 1 on; byte 0 is not touched. It must be shorter than
// NODE_NAME_MAX, so that the zero fill leaves a terminator after it, which importItem also
// demands.
bool SNaviNodeData::setName(const char* pcName)
{
    if (!pcName || strnlen(pcName, NODE_NAME_MAX) >= NODE_NAME_MAX)
        return false;
    memset(ucHead + 1, 0, NODE_NAME_MAX);
    memcpy(ucHead + 1, pcName, strlen(pcName));
    return true;
}

CNaviItem::CNaviItem()
{
    memset(&head, 0, sizeof(head));
    head.sVersion = ITEM_VERSION;
    memset(&itemBlock, 0, sizeof(itemBlock));
    itemBlock.iNaviType = NAVI_ITEM_TRACK;
    itemBlock.bVisible = true;
    itemBlock.tCreated = static_cast<long long>(time(nullptr));
    memset(&feature, 0, sizeof(feature));
    feature.pData = &feature;
    initHolderStatus();
    initActivatedStatus();
    sCurNode = -1;
    cScreenIdx = SCREEN_NONE;
    cScreenCnt = SCREEN_COUNT;
    ptMoveDelta[0].iX = ptMoveDelta[0].iY = 0;
    ptMoveDelta[1].iX = ptMoveDelta[1].iY = 0;
}

CNaviItem::~CNaviItem() = default;

// The features are set before the screen check, so a false return leaves them set and the selected
// screen unchanged.
bool CNaviItem::initial(char cCount, char cIdx)
{
    initFeatures(&feature);
    if (!checkScreenWg(cCount, cIdx))
        return false;
    cScreenIdx = static_cast<unsigned char>(cIdx);
    return true;
}

bool CNaviItem::checkScreenWg(int iCount, int iIdx) const
{
    if (iCount == SCREEN_COUNT && iIdx >= 0 && iIdx < SCREEN_COUNT)
        return true;
    logError("checkScreenWg", "The ScreenWgIdx and ScreenWgCnt value is wrang");
    return false;
}

void CNaviItem::initActivatedStatus()
{
    iActState = -1;
    sActNode = -1;
    ptActPos.dLat = 91.0;
    ptActPos.dLon = 181.0;
    for (Unit::SPointC2dI& pt : ptActScreen)
        pt.iX = pt.iY = SCREEN_POINT_NONE;
}

void CNaviItem::initHolderStatus()
{
    iHoldState = -1;
    sHoldNode = -1;
}

void CNaviItem::finished()
{
    // The moving flag has to go first, while sCurNode still names the node.
    setNodeMoving(false, sCurNode);
    sCurNode = -1;
    cScreenIdx = SCREEN_NONE;
}

SNaviNodeData CNaviItem::newNode()
{
    SNaviNodeData node;
    initNodeFeatures(&node.feature);
    return node;
}

// Inserts sCount equal nodes: at the front for position 0, before the node at another valid index,
// and at the end for anything else, such as -1.
void CNaviItem::addNodes(short sCount, short sPos)
{
    if (sCount <= 0)
        return;
    const SNaviNodeData node = newNode();
    iterator it = end();
    if (sPos == 0)
        it = begin();
    else if (validIdx(sPos))
        it = begin() + sPos;
    insert(it, static_cast<size_t>(sCount), node);
}

// Takes the node by value so that the description can be swapped in without a second copy. ucAttr
// is not transferred: the slot keeps its own.
void CNaviItem::setNodeData(SNaviNodeData node, short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setNodeData", "Set item index is faild");
        return;
    }
    SNaviNodeData& to = at(static_cast<size_t>(sIdx));
    memcpy(to.ucHead, node.ucHead, sizeof(to.ucHead));
    to.feature = node.feature;
    to.feature.pData = &to.feature;
    to.ptPos = node.ptPos;
    to.bMoving = node.bMoving;
    for (int i = 0; i < SNaviNodeData::SCREEN_COUNT; ++i)
        to.ptScreen[i] = node.ptScreen[i];
    to.measure = node.measure;
    to.strDescription.swap(node.strDescription);
}

bool CNaviItem::updateNode(SNaviNodeData node, short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setNodeData", "Set item index is faild");
        return false;
    }
    setNodeData(node, sIdx);
    return true;
}

// The pointer leads into the list's storage, and adding or deleting nodes can make it dangle.
SNaviNodeData* CNaviItem::nodeData(short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("nodeData", "Not found item");
        return nullptr;
    }
    return &at(static_cast<size_t>(sIdx));
}

SNaviNodeData* CNaviItem::node()
{
    if (!validIdx(sCurNode)) {
        logError("node", "Not found item");
        return nullptr;
    }
    return &at(static_cast<size_t>(sCurNode));
}

void CNaviItem::setItemIdx(short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setItemIdx", "Not found item");
        return;
    }
    sCurNode = sIdx;
}

bool CNaviItem::checkItemIdx(short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("checkItemIdx", "Not found item");
        return false;
    }
    return true;
}

void CNaviItem::setNodeMoving(bool bMoving, short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setNodeMoving", "Not found item");
        return;
    }
    at(static_cast<size_t>(sIdx)).bMoving = bMoving;
}

bool CNaviItem::isNodeMoving(short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("isNodeMoving", "Not found item");
        return false;
    }
    return at(static_cast<size_t>(sIdx)).bMoving;
}

void CNaviItem::setNodeScreen(Unit::SPointC2dI& pt, short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setNodeScreen", "Not found item");
        return;
    }
    if (screenSelected())
        at(static_cast<size_t>(sIdx)).ptScreen[cScreenIdx] = pt;
}

// The geographic position is stored even with no screen selected; the screen points then stay as
// they were.
void CNaviItem::setNode(Unit::SPointCG2dID& pt, short sIdx)
{
    if (!validIdx(sIdx)) {
        logError("setNode", "Set item index is faild");
        return;
    }
    SNaviNodeData& to = at(static_cast<size_t>(sIdx));
    to.ptPos = pt.ptG;
    if (screenSelected())
        to.ptScreen[cScreenIdx] = pt.ptC;
}

void CNaviItem::setNodeMeasureValue(Unit::SVectorValueD& value, short sIdx)
{
    if (validIdx(sIdx))
        at(static_cast<size_t>(sIdx)).measure = value;
}

// Fills the move deltas on both sides of a node: with nodes 1, 2 and 3 at x 30, 50 and 45, a call
// for node 2 gives 20 in the PREV slot and -5 in the NEXT slot. At either end of the list, the
// slot without a neighbour keeps its old value.
void CNaviItem::calNodeDelta(short sIdx)
{
    if (sIdx > 0)
        calNodeMovingDelta(static_cast<short>(sIdx - 1), sIdx, PRIMARY_ASSIGN_PREV);
    if (validIdx(static_cast<short>(sIdx + 1)))
        calNodeMovingDelta(sIdx, static_cast<short>(sIdx + 1), PRIMARY_ASSIGN_NEXT);
}

void CNaviItem::calNodeMovingDelta(short sA, short sB, short sSlot)
{
    if (!checkScreenWg(cScreenCnt, cScreenIdx) || !validIdx(sA) || !validIdx(sB) || sSlot < 0 || sSlot > 1)
        return;
    const Unit::SPointC2dI& ptA = at(static_cast<size_t>(sA)).ptScreen[cScreenIdx];
    const Unit::SPointC2dI& ptB = at(static_cast<size_t>(sB)).ptScreen[cScreenIdx];
    ptMoveDelta[sSlot].iX = ptB.iX - ptA.iX;
    ptMoveDelta[sSlot].iY = ptB.iY - ptA.iY;
}

void CNaviItem::setScreenMoveDelta(Unit::SPointC2dI* pt, PRIMARY_ASSIGN eSlot)
{
    if (pt && (eSlot == PRIMARY_ASSIGN_PREV || eSlot == PRIMARY_ASSIGN_NEXT))
        ptMoveDelta[eSlot] = *pt;
}

void CNaviItem::setFeature(SNaviItemFeature& from)
{
    feature = from;
    feature.pData = &feature;
}

// Later nodes move down by one, while sCurNode and sHoldNode keep their numbers.
bool CNaviItem::deleteItem(short sIdx)
{
    if (!validIdx(sIdx))
        return false;
    erase(begin() + sIdx);
    return true;
}

void CNaviItem::deleteHoldItem()
{
    deleteItem(sHoldNode);
    // If the held node was the last, the hold moves to the new last one: of five nodes with 4
    // held, four remain and 3 is held. With one node or none left, the index stays as it is.
    if (size() > 1 && !validIdx(sHoldNode))
        sHoldNode = static_cast<short>(size() - 1);
}

// Copies the content and the move deltas but not the file head, the selected node and screen, or
// the hold and active state, which stay the target's own. The target's former nodes are replaced.
void CNaviItem::cloneData(CNaviItem* poTo) const
{
    if (!poTo || poTo == this)
        return;
    poTo->itemBlock.iNaviType = itemBlock.iNaviType;
    poTo->itemBlock.bVisible = itemBlock.bVisible;
    memcpy(poTo->itemBlock.ucPad, itemBlock.ucPad, sizeof(itemBlock.ucPad));
    poTo->itemBlock.tCreated = itemBlock.tCreated;
    poTo->feature = feature;
    poTo->feature.pData = &poTo->feature;
    poTo->assign(begin(), end());
    poTo->ptMoveDelta[0] = ptMoveDelta[0];
    poTo->ptMoveDelta[1] = ptMoveDelta[1];
}

// Stored as a 32-bit length and the bytes without a terminator. A longer text is cut at
// MAX_DESCRIPTION, the limit above which readDescription fails; null is written as length 0.
bool CNaviItem::writeDescription(const char* pcText, FILE* pFile)
{
    const size_t uLen = pcText ? strnlen(pcText, MAX_DESCRIPTION) : 0;
    return writeValue<int32_t>(pFile, static_cast<int32_t>(uLen)) && (uLen == 0 || writeBytes(pFile, pcText, uLen));
}

bool CNaviItem::readDescription(std::string* pText, FILE* pFile)
{
    int32_t iLen = 0;
    if (!pText || !readValue(pFile, &iLen) || iLen < 0 || iLen > MAX_DESCRIPTION)
        return false;
    // The length is checked against the rest of the file before memory is taken for it. If the
    // stream cannot tell its size, the read below still fails on a short file.
    const long lLeft = bytesLeft(pFile);
    if (lLeft >= 0 && iLen > lLeft)
        return false;
    pText->assign(static_cast<size_t>(iLen), '\0');
    return iLen == 0 || readBytes(pFile, &(*pText)[0], static_cast<size_t>(iLen));
}

bool CNaviItem::exportItem(FILE* pFile) const
{
    if (!pFile)
        return false;
    bool bOk = writeValue<int16_t>(pFile, head.sVersion) && writeBytes(pFile, head.ucSpare, sizeof(head.ucSpare));
    // The block takes 4 + 1 + 3 + 8 + 112 = 128 bytes; the three pad bytes put the 64-bit time at
    // offset 8.
    bOk = bOk && writeValue<int32_t>(pFile, itemBlock.iNaviType)
          && writeValue<uint8_t>(pFile, itemBlock.bVisible ? 1 : 0) && writeBytes(pFile, itemBlock.ucPad, 3)
          && writeValue<int64_t>(pFile, itemBlock.tCreated) && writeBytes(pFile, itemBlock.ucSpare, ITEM_BLOCK_SPARE);
    // An address means nothing in a file: its room is written as zeros.
    bOk = bOk && writeZeros(pFile, POINTER_BYTES) && writeBytes(pFile, feature.ucValues, sizeof(feature.ucValues));
    // Nodes beyond MAX_FILE_NODES are left out without an error, since importItem refuses a larger
    // count.
    const size_t uCount = size() > static_cast<size_t>(MAX_FILE_NODES) ? MAX_FILE_NODES : size();
    bOk = bOk && writeValue<int16_t>(pFile, static_cast<int16_t>(uCount));
    for (size_t i = 0; bOk && i < uCount; ++i) {
        const SNaviNodeData& node = at(i);
        bOk = writeBytes(pFile, node.ucHead, sizeof(node.ucHead)) && writeZeros(pFile, POINTER_BYTES)
              && writeValue<float>(pFile, node.feature.fSog) && writeValue<float>(pFile, node.feature.fCog)
              && writeValue<float>(pFile, node.feature.fHeading)
              && writeBytes(pFile, node.feature.ucSpare, sizeof(node.feature.ucSpare))
              && writeValue<double>(pFile, node.ptPos.dLat) && writeValue<double>(pFile, node.ptPos.dLon)
              && writeBytes(pFile, node.ucAttr, sizeof(node.ucAttr))
              && writeDescription(node.strDescription.c_str(), pFile);
    }
    return bOk;
}

// Reads in the order exportItem writes and fills the item as it goes, so a false return can leave
// it partly changed.
bool CNaviItem::importItem(FILE* pFile)
{
    if (!pFile)
        return false;
    SNaviItemHead fileHead;
    if (!readValue<int16_t>(pFile, &fileHead.sVersion) || !readBytes(pFile, fileHead.ucSpare, sizeof(fileHead.ucSpare)))
        return false;
    if (fileHead.sVersion != ITEM_VERSION)
        return false;

    int32_t iType = 0;
    uint8_t ucVisible = 0;
    unsigned char ucPad[3];
    int64_t llCreated = 0;
    unsigned char ucSpare[ITEM_BLOCK_SPARE];
    if (!readValue(pFile, &iType) || !readValue(pFile, &ucVisible) || !readBytes(pFile, ucPad, sizeof(ucPad))
        || !readValue(pFile, &llCreated) || !readBytes(pFile, ucSpare, sizeof(ucSpare)))
        return false;
    if (iType < 0 || iType > NAVI_ITEM_MAX || llCreated < 0)
        return false;
    itemBlock.iNaviType = iType;
    itemBlock.bVisible = ucVisible != 0;
    itemBlock.tCreated = llCreated;

    unsigned char ucAddress[POINTER_BYTES];
    SNaviItemFeature fileFeature;
    if (!readBytes(pFile, ucAddress, sizeof(ucAddress))
        || !readBytes(pFile, fileFeature.ucValues, sizeof(fileFeature.ucValues)))
        return false;
    setFeature(fileFeature);

    int16_t sCount = 0;
    if (!readValue(pFile, &sCount))
        return false;
    if (sCount <= 0)
        return true;
    // Never trust the count: every node takes at least NODE_FILE_BYTES of the file.
    const long lLeft = bytesLeft(pFile);
    if (sCount > MAX_FILE_NODES || (lLeft >= 0 && static_cast<long>(sCount) * NODE_FILE_BYTES > lLeft))
        return false;

    // The blank nodes go to the front, so indices 0 to sCount - 1 are theirs and nodes already
    // present end up behind them.
    addNodes(sCount, 0);
    for (short i = 0; i < sCount; ++i) {
        SNaviNodeData node = newNode();
        unsigned char ucAttr[SNaviNodeData::ATTR_SIZE];
        if (!readBytes(pFile, node.ucHead, sizeof(node.ucHead)))
            return false;
        // Without a terminator inside its field, a name read as a C string would run on past it.
        if (!memchr(node.ucHead + 1, '\0', SNaviNodeData::NODE_NAME_MAX))
            return false;
        if (!readBytes(pFile, ucAddress, sizeof(ucAddress)) || !readValue(pFile, &node.feature.fSog)
            || !readValue(pFile, &node.feature.fCog) || !readValue(pFile, &node.feature.fHeading)
            || !readBytes(pFile, node.feature.ucSpare, sizeof(node.feature.ucSpare)))
            return false;
        if (!readValue(pFile, &node.ptPos.dLat) || !readValue(pFile, &node.ptPos.dLon))
            return false;
        // NaN fails these comparisons, so the negated form refuses it as well.
        if (!(node.ptPos.dLat > -91.0 && node.ptPos.dLat < 91.0 && node.ptPos.dLon > -181.0
              && node.ptPos.dLon < 181.0))
            return false;
        // The attribute bytes are read to reach the description after them and are not kept.
        if (!readBytes(pFile, ucAttr, sizeof(ucAttr)) || !readDescription(&node.strDescription, pFile))
            return false;
        setNodeData(node, i);
    }
    return true;
}

// The speed and course equal SOG_NONE and COG_NONE of the GPS snapshot, and a heading of 511
// likewise lies beyond the compass.
void CTrackItem::initNodeFeatures(SNaviNodeFeature* poFeature)
{
    if (!poFeature)
        return;
    poFeature->fSog = 102.3f;
    poFeature->fCog = 360.0f;
    poFeature->fHeading = 511.0f;
}

} // namespace NaviScope
