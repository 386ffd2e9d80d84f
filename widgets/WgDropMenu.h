#pragma once
// A push button that opens a column of checkable item buttons directly above itself. Choosing
// an item checks it, copies its text onto the button and signals its index; the panel stays
// open until the button is clicked again, the panel loses focus, or the button is hidden.

#include <QPushButton>
#include <QVector>

class QButtonGroup;
class QSignalMapper;
class WgBox;

class WgDropMenu : public QPushButton
{
    Q_OBJECT

public:
    // Item width and height 0 leave that side free.
    WgDropMenu(int iItemCount, int iItemWidth, int iItemHeight, QWidget* poParent = nullptr);
    ~WgDropMenu() override;

    void setStyleSheetDefault();

    // Opens the panel above the button without notice.
    void menuDrop();
    void menuCollect();
    bool isMenuDrop() const;

    // Copies the item's text onto the button and checks it; no signal. Ignores a bad index.
    void setMenuItem(int iIndex);
    void refresh();
    void visibleAllMenuItem();
    void hideAllMenuItem();

    // The item button at that index (object names menu0, menu1, ...); null out of range.
    QPushButton* menuItem(int iIndex) const;
    int menuItemCount() const { return m_poMenuItems.size(); }
    WgBox* menuPanel() const { return m_poMenuPanel; }

signals:
    void signalMenuItemClick(int iIndex);
    void signalMenuUpdate();

protected:
    bool event(QEvent* poEvent) override;
    // A tool-tip window may never get keyboard focus, so while the panel is open a press
    // elsewhere in the program, or the program turning inactive, closes it as a focus loss would.
    bool eventFilter(QObject* poWatched, QEvent* poEvent) override;

private slots:
    void onClick();
    void onMenuFocusOut();
    void onMenuItemClick(int iIndex);

private:
    void initial(int iItemCount, int iItemWidth, int iItemHeight);
    bool isInsideMenu(const QWidget* poWidget) const;
    void watchApplication(bool bWatch);

    WgBox* m_poMenuPanel = nullptr;
    QVector<QPushButton*> m_poMenuItems;
    int m_iMenuItemCount = 0;
    QButtonGroup* m_poButtonGroup = nullptr;
    QSignalMapper* m_poSignalMapper = nullptr;
    bool m_bWatchingApplication = false;
};
