#pragma once

#include "foundation/stringtable.h"

// The texts of the collection dialogs. They are Dutch: the bank files they write serve
// Dutch banks only.
namespace str::collection {
inline constexpr TStringEntry CaptionClieOp{0, "ClieOp"};
inline constexpr TStringEntry CaptionSepa{0, "SEPA Incasso"};
inline constexpr TStringEntry PageGeneral{0, "General"};
inline constexpr TStringEntry Reset{0, "Reset Betaling"};
inline constexpr TStringEntry Save{0, "Opslaan"};
inline constexpr TStringEntry Close{0, "Sluiten"};
inline constexpr TStringEntry GroupBank{0, "Bank"};
inline constexpr TStringEntry LabelBank{0, "Bank:"};
inline constexpr TStringEntry GroupReceiver{0, "Ontvanger"};
inline constexpr TStringEntry LabelCompanyName{0, "Bedrijfsnaam:"};
inline constexpr TStringEntry LabelAccount{0, "Rekening nr.:"};
inline constexpr TStringEntry LabelAccountHolder{0, "Rekeninghouder:"};
inline constexpr TStringEntry LabelIBAN{0, "IBAN Rekening nr:"};
inline constexpr TStringEntry LabelBIC{0, "BIC Rekening nr:"};
inline constexpr TStringEntry LabelIncassantID{0, "Incassant ID:"};
inline constexpr TStringEntry GroupBatch{0, "Batch"};
inline constexpr TStringEntry LabelBatchName{0, "Naam:"};
inline constexpr TStringEntry LabelBatchNumber{0, "Nummer:"};
inline constexpr TStringEntry LabelProcessingDate{0, "Verwerkingsdatum:"};
inline constexpr TStringEntry LabelStatus{0, "Status:"};

inline constexpr TStringEntry BankOther{0, "Overig"};
inline constexpr TStringEntry BankABNAMRO{0, "ABN AMRO"};
inline constexpr TStringEntry BankLanschot{0, "Van Lanschot"};
inline constexpr TStringEntry BankRegiobank{0, "Regiobank"};
inline constexpr TStringEntry SequenceOneOff{0, "Eenmalig (OOFF)"};
inline constexpr TStringEntry SequenceFirst{0, "Doorlopend (eerste - FRST)"};
inline constexpr TStringEntry SequenceRecurring{0, "Doorlopend (vervolg - RCUR)"};

inline constexpr TStringEntry InfoText{
    0, "%1 spelers hebben nog niet betaald, daarvan hebben %2 spelers bankgegevens ingevuld."};
inline constexpr TStringEntry NoCandidates{
    0, "Er zijn geen spelers met bankgegevens, of niemand hoeft nog te betalen."};
inline constexpr TStringEntry NoneCollectable{
    0, "Er zijn geen spelers met bankgegevens die een betaling moeten doen."};
inline constexpr TStringEntry NoCompanyName{0, "Er is geen bedrijfsnaam opgegeven."};
inline constexpr TStringEntry NoAccount{0, "Er is geen rekeningnummer opgegeven."};
inline constexpr TStringEntry InvalidAccount{0, "Er is geen geldig rekeningnummer opgegeven."};
inline constexpr TStringEntry InvalidIBAN{0, "Er is geen geldig IBAN rekeningnummer opgegeven."};
inline constexpr TStringEntry NoBIC{0, "Er is geen BIC code opgegeven."};
inline constexpr TStringEntry InvalidBIC{0, "Er is geen geldige BIC code opgegeven."};
inline constexpr TStringEntry NoIncassantID{
    0,
    "Er is geen incassant-ID opgegeven.\r\nUw incassant-ID staat vermeld in uw incasso-contract met de "
    "bank "};
inline constexpr TStringEntry InvalidIncassantID{0, "Er is geen geldig incassant-ID opgegeven."};
inline constexpr TStringEntry NoBatchName{0, "Er is geen batch naam opgegeven."};
inline constexpr TStringEntry DateNotInFuture{0, "De verwerkingsdatum moet in de toekomst liggen."};
inline constexpr TStringEntry FilterClieOp{0, "ClieOp bestanden (*.cli)|*.cli"};
inline constexpr TStringEntry FilterSepa{0, "SEPA bestanden (*.XML)|*.XML"};
inline constexpr TStringEntry MarkAsPaid{
    0, "Wilt u bij de spelers meteen het inschrijfgeld als betaald markeren?"};
inline constexpr TStringEntry Skipped{
    0,
    "De volgende spelers hebben geen geldig rekeningnummer en zijn niet opgenomen in het "
    "bestand:\r"};
inline constexpr TStringEntry PaymentsNotRecorded{
    0,
    "Het bestand is opgeslagen, maar de betalingen konden niet worden vastgelegd. Er is bij geen "
    "enkele speler een betaling vastgelegd.\r\n%1"};
// A writer's refusal for one player: %1 the player, %2 the reason.
inline constexpr TStringEntry PlayerRefused{0, "Speler %1: %2\r\nHet bestand is niet opgeslagen."};
inline constexpr TStringEntry ConfirmReset{
    0,
    "LET OP!\rU gaat nu bij alle spelers de incasso-betalingen verwijderen.\rWeet u zeker dat u dit "
    "wilt doen?"};
}  // namespace str::collection
