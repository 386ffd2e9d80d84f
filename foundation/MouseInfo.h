#pragma once

// The last mouse key, state and screen point. Nothing in the system creates one yet.
enum MOUSE_KEY : int
{
    MOUSE_KEY_NONE = 0,
    MOUSE_KEY_LEFT,
    MOUSE_KEY_RIGHT,
    MOUSE_KEY_MIDDLE
};

enum MOUSE_STATUS : int
{
    MOUSE_STATUS_NONE = 0,
    MOUSE_STATUS_PRESS,
    MOUSE_STATUS_RELEASE,
    MOUSE_STATUS_MOVE
};

class CMouseInfo
{
public:
    void setKey(MOUSE_KEY eNewKey) { eKey = eNewKey; }
    void setStatus(MOUSE_STATUS eNewStatus) { eStatus = eNewStatus; }
    void setScreenPt(int iX, int iY)
    {
        iScreenX = iX;
        iScreenY = iY;
    }

    MOUSE_KEY eKey = MOUSE_KEY_NONE;
    MOUSE_STATUS eStatus = MOUSE_STATUS_NONE;
    int iScreenX = 0;
    int iScreenY = 0;
};
