/*
 * Dresses the widgets that the form has already built, so setupUi must have run before
 * configUiObj, the palette or the text step is called. Layout, colours and texts are separate
 * steps, which lets the dialog repeat one of them without the others. The form object is borrowed:
 * the dialog creates and deletes it.
 */
#include "dialogs/CAboutFormView.h"

#include <QObject>

#include "forms/AboutForm.h"
#include "theme/LibraryImage.h"
#include "theme/recipes/ObjPalette.h"
#include "widgets/WidgetStyle.h"

namespace {
constexpr int kTolvekLogo = 1;
}

CAboutFormView::CAboutFormView(Ui::CAboutForm* poUi) : m_poUi(poUi) {}

void CAboutFormView::initUiObjDisp()
{
    configUiObj();
}

void CAboutFormView::configUiObj()
{
    // The close button goes to the left end; the 35-pixel empty block at the right end
    // balances it, so the title sits centred between the two spacers.
    QHBoxLayout* poBar = m_poUi->horizontalLayout;
    // Clears the form's left margin of 10, which would push the title 5 pixels right of centre.
    poBar->setContentsMargins(0, 0, 0, 0);
    // Everything leaves the bar before anything is added, so running this again gives the same
    // order. Removal deletes nothing: the widgets stay children of the bar, and the spacers belong
    // to no layout until they are added back.
    poBar->removeWidget(m_poUi->wgFormBorderEmpty);
    poBar->removeWidget(m_poUi->btnWinCtrlClose);
    poBar->removeWidget(m_poUi->lblAboutBorderTitle);
    poBar->removeItem(m_poUi->wgFormBorderSpacerLeft);
    poBar->removeItem(m_poUi->wgFormBorderSpacerRight);
    poBar->addWidget(m_poUi->btnWinCtrlClose);
    poBar->addItem(m_poUi->wgFormBorderSpacerLeft);
    poBar->addWidget(m_poUi->lblAboutBorderTitle);
    poBar->addItem(m_poUi->wgFormBorderSpacerRight);
    poBar->addWidget(m_poUi->wgFormBorderEmpty);

    m_poUi->edtAboutContent->setReadOnly(true);
}

void CAboutFormView::updateUiObjPalette()
{
    ObjPalette::setWhiteThemeWgsStyle(m_poUi->wgAbout, m_oItemDelegate);
    ObjPalette::setBorderTitleStyle(nullptr, m_poUi->lblAboutBorderTitle);
    ObjPalette::setWinCtrlIconStyle(m_poUi->btnWinCtrlClose, WG_COLOR_NONE,
                                    ResourceImage::WG_WINCTRL_CLOSE);
    ObjPalette::setPushBtnColorToneStyle(m_poUi->btnClose, QString(), WG_COLOR_TONE_NAVY);
    const std::string strLogo = libraryImage()->getLogoPath(kTolvekLogo);
    ObjPalette::setWidgetIconStyle(m_poUi->wgSoftwareIcon, QString::fromLocal8Bit(strLogo.c_str()));
    ObjPalette::setAboutSoftwareNameLabelStyle(m_poUi->lblSoftwareName);
    ObjPalette::setAboutSoftwareVersionLabelStyle(m_poUi->lblSoftwareVersion);
}

void CAboutFormView::updateUiObjText(const QString& strName)
{
    // The notices' texts stand in the notice catalogue; without it the keys show.
    m_strNoticeBase = QObject::tr("NoticeBase");
    m_strNoticeQt = QObject::tr("NoticeQt");
    m_poUi->lblAboutBorderTitle->setText(QObject::tr("About"));
    m_poUi->lblSoftwareName->setText(strName);
    // setText replaces the whole content and append adds a new paragraph, so repeated updates do
    // not pile up notices. The version label is not touched here and keeps the text from the
    // form's retranslateUi.
    m_poUi->edtAboutContent->setText(m_strNoticeBase);
    m_poUi->edtAboutContent->append(m_strNoticeQt);
    m_poUi->btnClose->setText(QObject::tr("Close"));
}
