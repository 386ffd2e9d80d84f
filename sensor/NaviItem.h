#pragma once

#include <cstdio>
#include <ctime>
#include <deque>
#include <string>

#include "foundation/Units.h"

namespace NaviScope {

enum NAVI_ITEM_T {
    NAVI_ITEM_TRACK = 0,
    NAVI_ITEM_MAX = 7
};

enum PRIMARY_ASSIGN {
    PRIMARY_ASSIGN_PREV = 0,
    PRIMARY_ASSIGN_NEXT = 1
};

// Feature block of an item: a pointer to its own data (always the block itself), then values.
struct SNaviItemFeature
{
    void* pData;
    unsigned char ucValues[248];
};

// Feature block of a node. For a track node the first values are SOG, COG and heading.
struct SNaviNodeFeature
{
    void* pData;
    float fSog;
    float fCog;
    float fHeading;
    unsigned char ucSpare[12];
};

struct SNaviItemHead
{
    short sVersion;
    unsigned char ucSpare[14];
};

struct SNaviItemBlock
{
    int iNaviType;
    bool bVisible;
    unsigned char ucPad[3];
    long long tCreated;
    unsigned char ucSpare[112];
};

// One node. The description is owned by the node (held as text so that copies never share
// or leak it); an empty text means none.
struct SNaviNodeData
{
    enum { HEAD_SIZE = 128, NODE_NAME_MAX = 32, ATTR_SIZE = 112, SCREEN_COUNT = 4 };

    SNaviNodeData();
    // Copies point the feature block at their own copy.
    SNaviNodeData(const SNaviNodeData& other);
    SNaviNodeData& operator=(const SNaviNodeData& other);

    const char* name() const { return reinterpret_cast<const char*>(ucHead + 1); }
    bool setName(const char* pcName);

    unsigned char ucHead[HEAD_SIZE];   // a byte, then the NUL-terminated name (< 32 chars)
    SNaviNodeFeature feature;
    Unit::SPointG2dD ptPos;
    unsigned char ucAttr[ATTR_SIZE];
    bool bMoving;
    Unit::SPointC2dI ptScreen[SCREEN_COUNT];
    Unit::SVectorValueD measure;
    std::string strDescription;
};

// An ordered list of navigation nodes with a header, a feature block and a binary file form.
class CNaviItem : public std::deque<SNaviNodeData>
{
public:
    enum { SCREEN_COUNT = 4 };
    static const unsigned char SCREEN_NONE = 255;
    // Bounds of what a file may ask for; nothing a real item comes near.
    static const int MAX_FILE_NODES = 32767;
    static const int MAX_DESCRIPTION = 65536;

    CNaviItem();
    virtual ~CNaviItem();
    virtual void initFeatures(SNaviItemFeature* poFeature) = 0;
    virtual void initNodeFeatures(SNaviNodeFeature* poFeature) = 0;

    bool initial(char cCount, char cIdx);
    bool checkScreenWg(int iCount, int iIdx) const;
    void initActivatedStatus();
    void initHolderStatus();
    void finished();

    void addNodes(short sCount, short sPos);
    void addNode() { addNodes(1, 0); }
    void setNodeData(SNaviNodeData node, short sIdx);
    bool updateNode(SNaviNodeData node, short sIdx);
    SNaviNodeData* nodeData(short sIdx);
    SNaviNodeData* node();
    void setItemIdx(short sIdx);
    bool checkItemIdx(short sIdx);
    void setNodeMoving(bool bMoving, short sIdx);
    bool isNodeMoving(short sIdx);
    void setNodeScreen(Unit::SPointC2dI& pt, short sIdx);
    void setNode(Unit::SPointCG2dID& pt, short sIdx);
    void setNodeMeasureValue(Unit::SVectorValueD& value, short sIdx);
    void calNodeDelta(short sIdx);
    void calNodeMovingDelta(short sA, short sB, short sSlot);
    void setScreenMoveDelta(Unit::SPointC2dI* pt, PRIMARY_ASSIGN eSlot);
    void setFeature(SNaviItemFeature& feature);
    void setNaviType(NAVI_ITEM_T eType) { itemBlock.iNaviType = eType; }
    void setVisible(bool bVisible) { itemBlock.bVisible = bVisible; }
    bool deleteItem(short sIdx);
    void deleteHoldItem();
    void cloneData(CNaviItem* poTo) const;

    bool exportItem(FILE* pFile) const;
    bool importItem(FILE* pFile);
    static bool writeDescription(const char* pcText, FILE* pFile);
    // Reads one description: false on a short read or a length that is negative or larger
    // than the bytes left in the file or MAX_DESCRIPTION.
    static bool readDescription(std::string* pText, FILE* pFile);

    SNaviItemHead head;
    SNaviItemBlock itemBlock;
    SNaviItemFeature feature;
    int iHoldState;
    short sHoldNode;
    int iActState;
    short sActNode;
    Unit::SPointG2dD ptActPos;
    Unit::SPointC2dI ptActScreen[SCREEN_COUNT];
    short sCurNode;
    unsigned char cScreenIdx;  // SCREEN_NONE when no screen is selected
    unsigned char cScreenCnt;
    Unit::SPointC2dI ptMoveDelta[2];

protected:
    CNaviItem(const CNaviItem&) = delete;
    CNaviItem& operator=(const CNaviItem&) = delete;

private:
    bool validIdx(short sIdx) const { return sIdx >= 0 && sIdx < static_cast<int>(size()); }
    bool screenSelected() const { return cScreenIdx < SCREEN_COUNT; }
    SNaviNodeData newNode();
};

// A vessel's track: nodes carry SOG, COG and heading.
class CTrackItem : public CNaviItem
{
public:
    CTrackItem() = default;
    void initFeatures(SNaviItemFeature*) override {}
    void initNodeFeatures(SNaviNodeFeature* poFeature) override;
};

} // namespace NaviScope
