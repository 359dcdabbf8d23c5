/*
 * Checks that the factory turns a ProgID or CLSID string into an object of the matching class, and
 * that the object can then be used through Qt's meta-object system alone. Creation is tested
 * through the C++ function and, for names it must refuse, also through the exported C-string one.
 * The last test calls members by name, which works only while their registered signatures and
 * argument types stay as written here.
 */
#include "OvLibrary/OvFactory.h"
#include "OvLibrary/StringCondition.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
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
    // The unique_ptr owns the new object; the null check has to abort the test because the next
    // line dereferences it.
    const std::unique_ptr<QObject> object = OvLibrary::createObject(QString::fromLatin1(GetParam().name));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), GetParam().className);
}

// The last two rows show that a ProgID is matched without regard to case and that a braced CLSID
// works in its place.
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
    // The library name without a class part is no ProgID.
    EXPECT_EQ(OvLibraryCreateObject("OvLibrary"), nullptr);
}

TEST(Factory, ListsTheFourProgIds)
{
    EXPECT_EQ(OvLibrary::progIds(), (QStringList{QStringLiteral("OvLibrary.CString"), QStringLiteral("OvLibrary.CTagString"),
                                                 QStringLiteral("OvLibrary.CStringFilter"),
                                                 QStringLiteral("OvLibrary.CRegistry")}));
}

} // namespace

namespace {

TEST(Factory, MembersAnswerWhenCalledByName)
{
    const std::unique_ptr<QObject> text = OvLibrary::createObject(QStringLiteral("OvLibrary.CString"));
    QStringList parts;
    qint16 count = 0;
    // invokeMethod answers false when no member fits the name and argument types. Both objects
    // live in this thread, so the call is direct and parts can be filled through the reference.
    ASSERT_TRUE(QMetaObject::invokeMethod(text.get(), "StrDivide", Q_RETURN_ARG(qint16, count),
                                          Q_ARG(QString, QStringLiteral("a,b")), Q_ARG(QString, QStringLiteral(",")),
                                          Q_ARG(QStringList&, parts)));
    EXPECT_EQ(count, 2);
    // Element 0 stays empty and the pieces start at index 1, so the list has 3 entries while the
    // count is 2.
    EXPECT_EQ(parts, (QStringList{QString(), QStringLiteral("a"), QStringLiteral("b")}));

    // Optional arguments may be left out, as a late-bound caller does.
    bool found = false;
    text->setProperty("Buffer", QStringLiteral("xabcx"));
    ASSERT_TRUE(QMetaObject::invokeMethod(text.get(), "Compare", Q_RETURN_ARG(bool, found),
                                          Q_ARG(QString, QStringLiteral("abc"))));
    EXPECT_TRUE(found);

    const std::unique_ptr<QObject> filter = OvLibrary::createObject(QStringLiteral("OvLibrary.CStringFilter"));
    // The signature must be in Qt's normalised form, without spaces; an unknown one gives index -1
    // and an invalid method, which the next line catches.
    const QMetaMethod let = filter->metaObject()->method(filter->metaObject()->indexOfMethod("LetStringCondition(QString,qint32)"));
    ASSERT_TRUE(let.isValid());
    OvLibrary::typeStringCondition made;
    ASSERT_TRUE(let.invoke(filter.get(), Q_RETURN_ARG(OvLibrary::typeStringCondition, made),
                           Q_ARG(QString, QStringLiteral("ab")), Q_ARG(qint32, 2)));
    EXPECT_EQ(made.JudgeStr, QStringLiteral("ab"));
    EXPECT_EQ(made.JudgeType, 2);
}

} // namespace
