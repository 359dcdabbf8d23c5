#include "OvLibrary/OvFactory.h"

#include <QMetaClassInfo>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ClassCase {
    const char* name;  // ProgID or CLSID
    const char* className;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class FactoryCreate : public testing::TestWithParam<ClassCase> {};

TEST_P(FactoryCreate, MakesTheClassOfThatName)
{
    const std::unique_ptr<QObject> object = OvLibrary::createObject(QString::fromLatin1(GetParam().name));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), GetParam().className);
}

INSTANTIATE_TEST_SUITE_P(Cases, FactoryCreate, testing::Values(
    ClassCase{"OvLibrary.CString", "OvLibrary::CString"},
    ClassCase{"OvLibrary.CTagString", "OvLibrary::CTagString"},
    ClassCase{"OvLibrary.CStringFilter", "OvLibrary::CStringFilter"},
    ClassCase{"OvLibrary.CRegistry", "OvLibrary::CRegistry"},
    ClassCase{"ovlibrary.cstring", "OvLibrary::CString"},
    ClassCase{"{4a245b06-797b-4dd7-b35c-b78c22ae33bc}", "OvLibrary::CTagString"}));

TEST(Factory, UnknownNamesCreateNothing)
{
    EXPECT_EQ(OvLibrary::createObject(QStringLiteral("OvLibrary.CRect")), nullptr);
    EXPECT_EQ(OvLibrary::createObject(QString()), nullptr);
    EXPECT_EQ(OvLibraryCreateObject(nullptr), nullptr);
    EXPECT_EQ(OvLibraryCreateObject("OvLibrary"), nullptr);
}

TEST(Factory, ListsTheFourProgIds)
{
    EXPECT_EQ(OvLibrary::progIds(), (QStringList{QStringLiteral("OvLibrary.CString"), QStringLiteral("OvLibrary.CTagString"),
                                                 QStringLiteral("OvLibrary.CStringFilter"),
                                                 QStringLiteral("OvLibrary.CRegistry")}));
}

} // namespace
