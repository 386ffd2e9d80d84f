#include "dialogs/CAboutForm.h"

#include "dialogs/CAboutFormView.h"
#include "forms/AboutForm.h"
#include "theme/LibraryColor.h"

CAboutForm::CAboutForm(QWidget* poParent)
    : WgForm(poParent, Qt::FramelessWindowHint),
      m_poUi(new Ui::CAboutForm),
      m_poView(nullptr)
{
    m_poUi->setupUi(this);
    m_bMovable = true;
    m_poView = new CAboutFormView(m_poUi);
    configureWgConnections();
    m_poView->initUiObjDisp();
}

CAboutForm::~CAboutForm()
{
    delete m_poUi;
    delete m_poView;
}

void CAboutForm::updateUiDisp()
{
    setBackgroundColor(libraryColor()->getQColor(COLOR_BLACK));
    m_poView->updateUiObjPalette();
}

void CAboutForm::updateUiText(const QString& strName)
{
    m_poView->updateUiObjText(strName);
}

void CAboutForm::showForm()
{
    showAnimation(true);
    show();
}

void CAboutForm::configureWgConnections()
{
    // Unique: a second call must not close twice per click (and signal signalClosed twice).
    connect(m_poUi->btnWinCtrlClose, &QToolButton::clicked, this, &CAboutForm::onClose,
            Qt::UniqueConnection);
    connect(m_poUi->btnClose, &QPushButton::clicked, this, &CAboutForm::onClose,
            Qt::UniqueConnection);
}

void CAboutForm::initUiDisp()
{
    m_poView->initUiObjDisp();
}

void CAboutForm::onClose()
{
    // The dialog's close handling rejects and hides it, and the panel reports signalClosed.
    close();
}
