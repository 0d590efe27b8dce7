/*
 * Checks the picture catalogue: allPictures lists every entry, findPicture turns a key string into
 * a pointer to that entry or null, and one key builder per family (cards, card backs, icons,
 * buttons, nets, lights, rinks, spotlights and more) spells the keys. The tests require unique
 * keys, lookup of each entry by its own key, every number inside a family's range present and the
 * first number past it absent, and each key leading to the expected store name and tag.
 */
#include "art/picture_catalogue.h"

#include "cards/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rondor::art {
namespace {

// A second insert of the same key returns false and names the duplicate; the size check then
// confirms the set holds one key per entry.
TEST(PictureCatalogue, KeysAreUnique) {
    std::set<std::string> keys;
    for (const PictureInfo& info : allPictures())
        EXPECT_TRUE(keys.insert(info.key).second) << info.key;
    EXPECT_EQ(keys.size(), allPictures().size());
}

TEST(PictureCatalogue, EveryEntryIsFoundByItsOwnKey) {
    for (const PictureInfo& info : allPictures()) {
        const PictureInfo* found = findPicture(info.key);
        ASSERT_NE(found, nullptr) << info.key;
        // The address must be the entry's own, so the lookup has to return the catalogue's
        // storage, not an equal copy.
        EXPECT_EQ(found, &info);
    }
}

TEST(PictureCatalogue, BothCardListsHoldEveryKindWithCodeAndCaption) {
    // Kinds run from 1 to kindCount inclusive; both language entries of a kind share its code as
    // tag but sit in different stores, and only the English size, 1980 by 3495 twips, is checked.
    for (int kind = 1; kind <= kindCount; ++kind) {
        const PictureInfo* en = findPicture(cardKey(kind, CardLanguage::English));
        const PictureInfo* fr = findPicture(cardKey(kind, CardLanguage::French));
        ASSERT_NE(en, nullptr) << kind;
        ASSERT_NE(fr, nullptr) << kind;
        EXPECT_EQ(en->tag, codeOfKind(kind));
        EXPECT_EQ(fr->tag, codeOfKind(kind));
        EXPECT_EQ(en->caption, englishCaption(kind));
        EXPECT_EQ(fr->caption, frenchCaption(kind));
        EXPECT_EQ(en->name, "CardDeck");
        EXPECT_EQ(fr->name, "SmPlyrCrds");
        EXPECT_EQ(en->widthTwips, 1980);
        EXPECT_EQ(en->heightTwips, 3495);
    }
    EXPECT_EQ(cardKey(17, CardLanguage::French), "card/fr/17");
    // Kind 0 and kind 34 have no entry, so the card kinds stop below 34.
    EXPECT_EQ(findPicture(cardKey(0, CardLanguage::English)), nullptr);
    EXPECT_EQ(findPicture(cardKey(34, CardLanguage::French)), nullptr);
}

TEST(PictureCatalogue, SixBacksInTheMenuOrder) {
    const char* tokens[] = {"IceAge BACK",  "Mirror BACK", "PShot BACK",
                            "Recover BACK", "Scores BACK", "REF BACK"};
    // Backs are numbered 0 to 5 in the tokens' order; backToken must agree with the catalogue's
    // tag, and for 6 it gives the empty string instead of failing.
    for (int n = 0; n < 6; ++n) {
        const PictureInfo* back = findPicture(backKey(n));
        ASSERT_NE(back, nullptr) << n;
        EXPECT_EQ(back->tag, tokens[n]);
        EXPECT_EQ(backToken(n), tokens[n]);
    }
    EXPECT_EQ(findPicture(backKey(6)), nullptr);
    EXPECT_EQ(backToken(6), "");
}

TEST(PictureCatalogue, EveryIconHasItsPictureAndBlinkAlternate) {
    for (int n = 0; n <= 62; ++n) {
        const PictureInfo* icon = findPicture(iconKey(n));
        const PictureInfo* blink = findPicture(iconBlinkKey(n));
        ASSERT_NE(icon, nullptr) << n;
        ASSERT_NE(blink, nullptr) << n;
        EXPECT_FALSE(icon->tag.empty()) << n;
        EXPECT_EQ(icon->tag, blink->tag) << n;
        // iconOfName maps a tag back to a single number, so two icons with the same tag make it
        // return the other number and fail here.
        EXPECT_EQ(iconOfName(icon->tag), n) << "two icons share the name " << icon->tag;
    }
    EXPECT_EQ(findPicture(iconKey(63)), nullptr);
    EXPECT_EQ(iconName(63), "");
    EXPECT_EQ(iconName(-1), "");
}

// The short names that the rink and the options panel compare as tokens.
TEST(PictureCatalogue, IconNamesAreTheGamesTokens) {
    const std::pair<int, const char*> named[] = {
        {0, "BS"},        {2, "BRKright"},   {4, "CHKright"},      {5, "DSright"},   {8, "DNright"},
        {9, "DOZleft"},   {11, "FO"},        {13, "HitPostright"}, {14, "IcingL"},   {16, "Intercptleft"},
        {17, "MPass"},    {19, "MNleft"},    {20, "NZright"},      {22, "OS"},       {23, "OOR"},
        {24, "OZright"},  {26, "PASSleft"},  {29, "PTYleft"},      {30, "Period"},   {31, "PSHOT"},
        {32, "RCVRleft"}, {33, "RCVRright"}, {35, "RBDleft"},      {36, "SAVEleft"}, {42, "2LPleft"},
        {44, "WAright"},  {47, "WSleft"},    {53, "ScrsStkL"},     {62, "SSLft"},
    };
    // Both iconName and the icon's catalogue tag must give the token; numbers not listed here are
    // covered only by the loop over all icons.
    for (const auto& [n, name] : named) {
        EXPECT_EQ(iconName(n), name) << n;
        EXPECT_EQ(findPicture(iconKey(n))->tag, name) << n;
    }
}

TEST(PictureCatalogue, ButtonNetAndLightStoresAreComplete) {
    for (int n = 0; n <= 28; ++n)
        EXPECT_NE(findPicture(buttonKey(n)), nullptr) << n;
    EXPECT_EQ(findPicture(buttonKey(29)), nullptr);
    for (const char* key : {"btn/grn", "btn/ylw", "btn/red"})
        EXPECT_NE(findPicture(key), nullptr) << key;
    // Nets exist for both values of the flag on frames 18 to 22, and frame 17 has none.
    for (int f = 18; f <= 22; ++f) {
        EXPECT_NE(findPicture(netKey(true, f)), nullptr) << f;
        EXPECT_NE(findPicture(netKey(false, f)), nullptr) << f;
    }
    EXPECT_EQ(findPicture(netKey(true, 17)), nullptr);
    for (int n = 0; n <= 5; ++n)
        EXPECT_NE(findPicture(lightKey(n)), nullptr) << n;
    for (const char* key : {"rink/normal", "rink/aged", "rink/colour"})
        EXPECT_NE(findPicture(key), nullptr) << key;
    for (int f = 1; f <= 19; ++f)
        EXPECT_NE(findPicture(spotlightKey(f)), nullptr) << f;
}

// Each key function names the store its family draws from.
TEST(PictureCatalogue, KeyFunctionsNameTheirStores) {
    const std::pair<std::string, const char*> keys[] = {
        {rinkKey(RinkLook::Normal), "ImgPlayMatO"},
        {rinkKey(RinkLook::Aged), "ImgGlce(1)"},
        {rinkKey(RinkLook::Colour), "ImgCHXGlce"},
        {agedRinkKey(1), "ImgGlce(1)"},
        {agedRinkKey(7), "ImgGlce(7)"},
        {waterRinkKey(1), "ImgEauGlce(1)"},
        {waterRinkKey(3), "ImgEauGlce(3)"},
        {colourButtonKey(ButtonColour::Green), "ImgBtnGrn"},
        {colourButtonKey(ButtonColour::Yellow), "ImgBtnYlw"},
        {colourButtonKey(ButtonColour::Red), "ImgBtnRed"},
        {playButtonKey(0), "ImgBluBtn(0)"},
        {playButtonKey(9), "ImgBluBtn(9)"},
        {columnKey(1, ColumnLook::Dark), "ImgColumn1bck"},
        {columnKey(2, ColumnLook::White), "ImgColumn2wht"},
        {cursorKey(1), "ImgAnimCur(1)"},
        {cursorKey(6), "ImgAnimCur(6)"},
        {dragKey(0), "ImgDDIco(0)"},
        {dragKey(5), "ImgDDIco(5)"},
        {lightKey(1), "ImgLght(1)"},
        {logoKey(), "ImgRondo"},
        {penaltyKey("PTYHK"), "ImgPtyHOOK"},
    };
    // Different keys may share one store: the aged rink look and agedRinkKey(1) both resolve to
    // ImgGlce(1).
    for (const auto& [key, store] : keys) {
        const PictureInfo* found = findPicture(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->name, store) << key;
    }
    // The first numbers past each family's range, and a penalty code without an entry, resolve to
    // nothing: aged rinks end at 7, water rinks at 3, play buttons at 9, columns at 2, drag icons
    // at 5, and cursors begin at 1.
    for (const std::string& key :
         {agedRinkKey(8), waterRinkKey(4), playButtonKey(10), columnKey(3, ColumnLook::Dark), cursorKey(0),
          dragKey(6), penaltyKey("CHK")})
        EXPECT_EQ(findPicture(key), nullptr) << key;
}

TEST(PictureCatalogue, UnknownKeysAreNotFound) {
    // Keys match exactly: letter case, a trailing blank, a leading zero, a missing number or
    // segment, or a language other than en and fr all miss.
    for (const char* key : {"", "card", "card/en/", "card/de/3", "icon/", "icon/-1", "icon/07", "back/one",
                            "btn/blu", "CARD/EN/1", "card/en/1 "})
        EXPECT_EQ(findPicture(key), nullptr) << '"' << key << '"';
}

} // namespace
} // namespace rondor::art
