#pragma once
// Base of the level dialogs' elements: a window and its content (notices,
// check boxes, questions, quiz questions, an OK button, conditions). Once per
// frame a dialog runner calls the window's Bewerte and each content
// element's ZeigeElement; the element builds the widgets it needs, reads the
// mouse and keys, writes the player's answers into the dialog's variables and
// deletes the widgets again.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaDienste;
class CXBedienung;
class CXDialogWelt;
class CXMapStringToString;
class CXPkt;

class CXDialog : public CXObjekt
{
public:
    CXDialog();
    ~CXDialog() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    virtual void SetzeBreite(const double& dBreite);
    virtual void SetzeHoehe(const double& dHoehe);
    virtual CXPunkt GibPosition() const;
    virtual double GibBreite() const;
    virtual double GibHoehe() const;
    virtual double GibKopfHoehe() const;
    virtual bool IstBedingung() const;
    virtual bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite);
    virtual bool Bewerte(CXMapStringToString* pVariablen);
    virtual void Initialisiere();

    CXDialogWelt* pWelt = nullptr; // not owned; null until the field joins a world
    CXPunkt pkFenster;

protected:
    CXAreaDienste* GibDienste() const;
    CXBedienung* GibBedienung() const;
    // Hover bookkeeping: saves the cursor kind in force and requests kind K
    // when the pointer comes over the element, restores it when it leaves.
    void Schwebe(const bool& bUeber, const int& lArt, std::uint8_t& bMausUeber, std::int32_t& lZeigerArtAlt) const;
};

// Sets a dialog variable when there is a map.
void SetzeVariable(CXMapStringToString* pVariablen, const char* szName, const CXString& sWert);
void SetzeVariable(CXMapStringToString* pVariablen, const CXString& sName, const CXString& sWert);
