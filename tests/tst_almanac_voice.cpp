// The almanac and the lines of the day speak of people and names in one
// voice: one form of each person's name, one life span per person, one
// people's label per person from one list, one form of each name-day name,
// and every list of names in alphabetical order.
// The checks read the almanac compiled into the program and the Repl.dat that
// ships with it; each check is first shown to see its fault in a small sample.
#include "almanac/Almanac.h"
#include "FileLines.h"
#include "platform/TextFile.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <utility>

namespace {

// One text to read: where it stands (for the messages) and what it says.
struct Text {
    QString where;
    QString text;
    bool isQuote = false; // a line of the day: its author is signed in parentheses at the end
};
using Texts = QList<Text>;

// A person as written: the given part (initials, initials with a particle, or
// a spelled-out first name; empty for one-word names) and the surname.
struct Name {
    QString given;
    QString surname;
    QString full() const { return given + surname; }
};

// A particle that stays with the surname when it stands alone is a part of it
// and written with a capital ("В.Ван Гог", "картины Ван Гога"); one that
// drops there is written small after the initials ("Л.ван Бетховен").
const QString kWord = QStringLiteral("(?:Ван )?+[А-ЯЁ][а-яё]+(?:-[А-ЯЁа-яё][а-яё]+)*");
const QString kInitials = QStringLiteral("(?:[А-ЯЁ][а-яё]?\\.)+(?:(?:де|ван|фон) )?");

Name SplitName(const QString& written) {
    static const QRegularExpression split(QStringLiteral("^(%1|[А-ЯЁ][а-яё]+ )?(%2)$").arg(kInitials, kWord));
    const QRegularExpressionMatch m = split.match(written);
    if (!m.hasMatch()) return {QString(), written}; // "Пётр I", "Микеланджело"
    return {m.captured(1), m.captured(2)};
}

// A birth or a death: "Родился А.С.Пушкин(1799-1837), рус.поэт."
struct LifeItem {
    Name name;
    QString span;
    QString label; // the abbreviated people ahead of the description, "рус."
    QString where;
};

// A person named without a life span: in a dated event or under a quote.
struct Mention {
    Name name;
    QString where;
    bool signature = false; // signs a quote, so stands in the nominative
};

struct People {
    QList<LifeItem> lives;
    QList<Mention> mentions;
};

People ReadPeople(const Texts& texts) {
    static const QRegularExpression life(QStringLiteral(
        "(?:Родился|Родилась|Умер|Умерла|Погиб|Погибла|Убит|Убита|Казнён|Казнена) ([^().]+(?:\\.[^().]+)*?)"
        "\\((\\d+(?:-\\d+)?)\\), ([^.,]*\\.)?"));
    static const QRegularExpression inEvent(
        QStringLiteral("(?<![А-ЯЁа-яё.])(%1)(%2)(?![А-ЯЁа-яё(-])").arg(kInitials, kWord));
    static const QRegularExpression signature(QStringLiteral("\\(([^()]+)\\)$"));
    static const QRegularExpression peopleLabel(QStringLiteral("^[а-яё]+\\.$"));
    People people;
    for (const Text& t : texts) {
        if (t.isQuote) {
            const QRegularExpressionMatch m = signature.match(t.text);
            if (!m.hasMatch()) continue;
            for (const QString& author : m.captured(1).split(QStringLiteral(", ")))
                people.mentions.append({SplitName(author), t.where, true});
            continue;
        }
        for (auto it = life.globalMatch(t.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString label = m.captured(3);
            if (!peopleLabel.match(label).hasMatch()) label.clear();
            people.lives.append({SplitName(m.captured(1)), m.captured(2), label, t.where});
        }
        for (auto it = inEvent.globalMatch(t.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            people.mentions.append({{m.captured(1), m.captured(2)}, t.where});
        }
    }
    // A surname in an event may stand in another case ("Л.Бетховена",
    // "Г.С.Титовым"): it counts under the nominative that a life item or a
    // signature uses, when one does.
    QSet<QString> nominatives;
    for (const LifeItem& l : people.lives) nominatives.insert(l.name.surname);
    for (const Mention& m : people.mentions)
        if (m.signature) nominatives.insert(m.name.surname);
    for (Mention& m : people.mentions) {
        if (nominatives.contains(m.name.surname)) continue;
        for (const char* ending : {"а", "у", "ом", "ым", "ем", "е", "ой"}) {
            const QString e = QString::fromUtf8(ending);
            const QString stem = m.name.surname.chopped(std::min(e.size(), m.name.surname.size()));
            if (m.name.surname.endsWith(e) && nominatives.contains(stem)) {
                m.name.surname = stem;
                break;
            }
        }
    }
    return people;
}

// Different people whom the almanac writes alike: a name with each of the
// life spans it may carry.
const QMap<QString, QSet<QString>> kNamesakes = {
    {QStringLiteral("И.Бергман"), {QStringLiteral("1915-1982"), QStringLiteral("1918-2007")}}, // the actress, the director
};
// People named in an event who are not the person of that surname's life item.
const QSet<QString> kOtherPeople = {
    QStringLiteral("Р.Ли"),        // the general of 1865, not the actress В.Ли
    QStringLiteral("Н.Армстронг"), // the astronaut of 1969, not the musician Л.Армстронг
};

// Labels of the peoples, one for each, ahead of a person's description. A
// label names a people, never a state: the people whose culture a person's
// work belongs to, for a writer the language he wrote in. A state's label
// ("сов.", "рос.", "брит.") would say where someone served, not who he was,
// and stands only after the people's label, for an office ("польск.
// революционер, сов.государственный деятель").
const QSet<QString> kPeoples = {
    QStringLiteral("рус."),    QStringLiteral("англ."),   QStringLiteral("амер."),   QStringLiteral("нем."),
    QStringLiteral("франц."),  QStringLiteral("итал."),   QStringLiteral("австр."),  QStringLiteral("исп."),
    QStringLiteral("голл."),   QStringLiteral("бельг."),  QStringLiteral("швейц."),  QStringLiteral("ирл."),
    QStringLiteral("дат."),    QStringLiteral("норв."),   QStringLiteral("швед."),   QStringLiteral("фин."),
    QStringLiteral("польск."), QStringLiteral("чеш."),    QStringLiteral("венг."),   QStringLiteral("греч."),
    QStringLiteral("арм."),    QStringLiteral("инд."),    QStringLiteral("мексик."), QStringLiteral("кубин."),
    QStringLiteral("аргент."), QStringLiteral("чил."),    QStringLiteral("южноамер."),
};

// People whose people is not that of the state they lived in or served, with
// the label that is true of them; "рус." for all who served the Soviet state
// would not be.
const QMap<QString, QString> kPeopleOf = {
    {QStringLiteral("Ф.Э.Дзержинский"), QStringLiteral("польск.")}, // of a Polish noble family; a Soviet statesman
    {QStringLiteral("А.И.Хачатурян"), QStringLiteral("арм.")},      // an Armenian; a Soviet composer
    {QStringLiteral("Дж.Конрад"), QStringLiteral("англ.")},         // a Pole by birth who wrote in English
};

// A particle that Russian joins to a surname is written with a blank, never a
// hyphen: "Ван Гог", not "Ван-Гог".
bool ParticleJoinedByHyphen(const Name& name) {
    static const QRegularExpression hyphen(QStringLiteral("^(?:Ван|Де|Фон|Да|Ди|Ла|Ле)-"));
    return hyphen.match(name.surname).hasMatch();
}

// The same person in two forms, or with two life spans, or with a label
// outside the list, two labels or a label not true of him.
QStringList PeopleFaults(const Texts& texts) {
    const People people = ReadPeople(texts);
    QStringList faults;
    QMap<QString, QMap<QString, QStringList>> spansOf;         // full name -> span -> where
    QMap<QString, QMap<QString, QStringList>> formsOf;         // surname + span -> given part -> where
    QMap<QString, QSet<QString>> givenWithLife;                // surname -> given parts of its life items
    QMap<QString, QMap<QString, QStringList>> labelsOf;        // full name + span -> label -> where
    for (const LifeItem& l : people.lives) {
        spansOf[l.name.full()][l.span] << l.where;
        formsOf[l.name.surname + '(' + l.span + ')'][l.name.given] << l.where;
        givenWithLife[l.name.surname].insert(l.name.given);
        labelsOf[l.name.full() + '(' + l.span + ')'][l.label] << l.where;
        if (!kPeoples.contains(l.label))
            faults << QStringLiteral("%1 (%2): label «%3» is not one of the peoples' labels")
                          .arg(l.name.full(), l.where, l.label);
        else if (kPeopleOf.contains(l.name.full()) && kPeopleOf.value(l.name.full()) != l.label)
            faults << QStringLiteral("%1 (%2): label «%3» is not his people's, «%4»")
                          .arg(l.name.full(), l.where, l.label, kPeopleOf.value(l.name.full()));
        if (ParticleJoinedByHyphen(l.name))
            faults << QStringLiteral("%1 (%2): the particle is joined by a hyphen").arg(l.name.full(), l.where);
    }
    const auto describe = [](const QMap<QString, QStringList>& variants) {
        QStringList parts;
        for (auto it = variants.begin(); it != variants.end(); ++it)
            parts << QStringLiteral("«%1» in %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
        return parts.join(QStringLiteral("; "));
    };
    for (auto it = spansOf.begin(); it != spansOf.end(); ++it) {
        const QList<QString> spans = it.value().keys();
        if (spans.size() > 1 && kNamesakes.value(it.key()) != QSet<QString>(spans.begin(), spans.end()))
            faults << QStringLiteral("%1 has two life spans: %2").arg(it.key(), describe(it.value()));
    }
    for (auto it = formsOf.begin(); it != formsOf.end(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 is written in two forms: %2").arg(it.key(), describe(it.value()));
    for (auto it = labelsOf.begin(); it != labelsOf.end(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 has two labels: %2").arg(it.key(), describe(it.value()));
    // Without a life span, a person's form must be that of a life item of the
    // surname; a surname without life items must keep one form.
    QMap<QString, QMap<QString, QStringList>> loose; // surname -> given part -> where
    for (const Mention& m : people.mentions) {
        if (m.name.given.isEmpty() || kOtherPeople.contains(m.name.full())) continue;
        const QSet<QString> known = givenWithLife.value(m.name.surname);
        if (known.isEmpty())
            loose[m.name.surname][m.name.given] << m.where;
        else if (!known.contains(m.name.given))
            faults << QStringLiteral("%1 (%2) is written otherwise in the life items: %3")
                          .arg(m.name.full(), m.where, QStringList(known.begin(), known.end()).join('/') + m.name.surname);
    }
    for (auto it = loose.begin(); it != loose.end(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 is written in two forms: %2").arg(it.key(), describe(it.value()));
    return faults;
}

// Church forms and civil forms of one name: the name days use one of each pair.
const QList<std::pair<QString, QString>> kNameForms = {
    {QStringLiteral("Гермоген"), QStringLiteral("Ермоген")},     {QStringLiteral("Артемий"), QStringLiteral("Артём")},
    {QStringLiteral("Евфросиния"), QStringLiteral("Ефросинья")}, {QStringLiteral("Исаакий"), QStringLiteral("Исаак")},
    {QStringLiteral("Иоанн"), QStringLiteral("Иван")},           {QStringLiteral("Феодор"), QStringLiteral("Фёдор")},
    {QStringLiteral("Стефан"), QStringLiteral("Степан")},        {QStringLiteral("Симеон"), QStringLiteral("Семён")},
    {QStringLiteral("Иаков"), QStringLiteral("Яков")},           {QStringLiteral("Иулиан"), QStringLiteral("Юлиан")},
    {QStringLiteral("Евфимий"), QStringLiteral("Ефим")},         {QStringLiteral("Косма"), QStringLiteral("Кузьма")},
    {QStringLiteral("Дамиан"), QStringLiteral("Демьян")},        {QStringLiteral("Емилиан"), QStringLiteral("Емельян")},
    {QStringLiteral("Лукиан"), QStringLiteral("Лукьян")},        {QStringLiteral("Иустин"), QStringLiteral("Устин")},
    {QStringLiteral("Иустина"), QStringLiteral("Устинья")},      {QStringLiteral("Иулиания"), QStringLiteral("Ульяна")},
    {QStringLiteral("София"), QStringLiteral("Софья")},          {QStringLiteral("Дария"), QStringLiteral("Дарья")},
    {QStringLiteral("Наталия"), QStringLiteral("Наталья")},      {QStringLiteral("Татиана"), QStringLiteral("Татьяна")},
    {QStringLiteral("Агафия"), QStringLiteral("Агафья")},        {QStringLiteral("Пахомий"), QStringLiteral("Пахом")},
    {QStringLiteral("Параскева"), QStringLiteral("Прасковья")},  {QStringLiteral("Матрона"), QStringLiteral("Матрёна")},
    {QStringLiteral("Феодосий"), QStringLiteral("Федосей")},     {QStringLiteral("Иеремия"), QStringLiteral("Еремей")},
};

QString WithoutYo(QString word) {
    return word.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
}

// Russian alphabetical order, in which ё sorts with е, as in dictionaries;
// а to я stand in that order in Unicode, ё apart after я.
QString SortKey(const QString& name) { return WithoutYo(name.toLower()); }

// The names of one name-day text.
QStringList NamesOf(const QString& list) { return list.chopped(1).split(QStringLiteral(", ")); } // the full stop

// A list of names out of alphabetical order, or naming one name twice.
QStringList OrderFaults(const QString& list, const QString& where) {
    const QStringList split = NamesOf(list);
    QStringList faults;
    for (qsizetype i = 1; i < split.size(); ++i)
        if (SortKey(split[i]) <= SortKey(split[i - 1]))
            faults << QStringLiteral("«%1» (%2) is not in alphabetical order: %3 after %4")
                          .arg(list, where, split[i], split[i - 1]);
    return faults;
}

QList<std::pair<QString, QString>> SplitNameDays(const QList<std::pair<QString, QString>>& texts) {
    QList<std::pair<QString, QString>> names;
    for (const auto& [text, where] : texts)
        for (const QString& name : NamesOf(text)) names.append({name, where});
    return names;
}

// lists: every name-day text, with where it stands.
QStringList NameDayFaults(const QList<std::pair<QString, QString>>& lists) {
    QStringList faults;
    for (const auto& [list, where] : lists) faults << OrderFaults(list, where);
    const QList<std::pair<QString, QString>> names = SplitNameDays(lists);
    QMap<QString, QMap<QString, QStringList>> spellings; // name without ё -> as written -> where
    QSet<QString> all;
    for (const auto& [name, where] : names) {
        spellings[WithoutYo(name)][name] << where;
        all.insert(name);
    }
    for (auto it = spellings.begin(); it != spellings.end(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 is written with and without ё: %2")
                          .arg(it.key(), QStringList(it.value().keyBegin(), it.value().keyEnd()).join(" / "));
    for (const auto& [church, civil] : kNameForms)
        if (all.contains(church) && all.contains(civil))
            faults << QStringLiteral("%1 and %2 are one name in two forms").arg(church, civil);
    return faults;
}

// Spellings without ё that are wrong wherever they stand.
const QSet<QString> kNeedYo = {
    QStringLiteral("звезд"), QStringLiteral("еще"),   QStringLiteral("Петр"),    QStringLiteral("Федор"),
    QStringLiteral("Семен"), QStringLiteral("Артем"), QStringLiteral("Фекла"),   QStringLiteral("Хрущев"),
    QStringLiteral("Горбачев"), QStringLiteral("Потемкин"), QStringLiteral("Орел"), QStringLiteral("ребенка"),
};

QStringList SpellingFaults(const Texts& texts) {
    static const QRegularExpression word(QStringLiteral("[А-ЯЁа-яё]+"));
    QStringList faults;
    for (const Text& t : texts)
        for (auto it = word.globalMatch(t.text); it.hasNext();) {
            const QString w = it.next().captured();
            if (kNeedYo.contains(w)) faults << QStringLiteral("«%1» without ё in %2").arg(w, t.where);
        }
    return faults;
}

// Authors of lines of the day, written as they sign: the year of the death (of
// the last of them, for a pen name of several) and whether the author worked
// during the Great Patriotic War or fought in it. A line ships only when its
// wording is free: a proverb, or words an author wrote in Russian whose works
// are in the public domain in Russia, from 1 January of the 71st year after the
// death (the 75th for the war's people). A translation is free only when its
// translator's works are, so no foreign author is listed here.
struct Author {
    int died;
    bool inTheWar = false;
    int freeFrom() const { return died + (inTheWar ? 74 : 70) + 1; }
};
const QMap<QString, Author> kAuthors = {
    {QStringLiteral("М.В.Ломоносов"), {1765}},   {QStringLiteral("Д.И.Фонвизин"), {1792}},
    {QStringLiteral("А.В.Суворов"), {1800}},     {QStringLiteral("Н.М.Карамзин"), {1826}},
    {QStringLiteral("А.С.Грибоедов"), {1829}},   {QStringLiteral("А.С.Пушкин"), {1837}},
    {QStringLiteral("М.Ю.Лермонтов"), {1841}},   {QStringLiteral("И.А.Крылов"), {1844}},
    {QStringLiteral("Н.В.Гоголь"), {1852}},      {QStringLiteral("В.А.Жуковский"), {1852}},
    {QStringLiteral("Ф.И.Тютчев"), {1873}},      {QStringLiteral("Н.А.Некрасов"), {1878}},
    {QStringLiteral("П.А.Вяземский"), {1878}},   {QStringLiteral("Ф.М.Достоевский"), {1881}},
    {QStringLiteral("И.С.Тургенев"), {1883}},    {QStringLiteral("М.Е.Салтыков-Щедрин"), {1889}},
    {QStringLiteral("А.А.Фет"), {1892}},         {QStringLiteral("А.П.Чехов"), {1904}},
    {QStringLiteral("Козьма Прутков"), {1908}},  // А.К.Толстой and the Жемчужниковы, the last in 1908
    {QStringLiteral("Л.Н.Толстой"), {1910}},     {QStringLiteral("В.О.Ключевский"), {1911}},
    {QStringLiteral("А.А.Блок"), {1921}},        {QStringLiteral("В.Г.Короленко"), {1921}},
    {QStringLiteral("С.А.Есенин"), {1925}},      {QStringLiteral("В.В.Маяковский"), {1930}},
    {QStringLiteral("А.С.Грин"), {1932}},        {QStringLiteral("К.Э.Циолковский"), {1935}},
    {QStringLiteral("М.Горький"), {1936}},       {QStringLiteral("И.П.Павлов"), {1936}},
    {QStringLiteral("И.Ильф"), {1937}},          {QStringLiteral("М.А.Булгаков"), {1940}},
    {QStringLiteral("Е.Петров"), {1942, true}},  // a war correspondent, killed in 1942
    {QStringLiteral("А.П.Платонов"), {1951, true}}, // a war correspondent
    {QStringLiteral("К.М.Симонов"), {1979, true}},  // a war correspondent
};
// The year of the lines as shipped: what is free then stays free.
constexpr int kYearOfTheLines = 2026;

// A signed line whose author is not known here, or not yet free.
QStringList SignatureFaults(const Texts& texts) {
    static const QRegularExpression signature(QStringLiteral("\\(([^()]+)\\)$"));
    QStringList faults;
    for (const Text& t : texts) {
        const QRegularExpressionMatch m = signature.match(t.text);
        if (!t.isQuote || !m.hasMatch()) continue;
        for (const QString& author : m.captured(1).split(QStringLiteral(", "))) {
            if (!kAuthors.contains(author))
                faults << QStringLiteral("%1 (%2) is not an author known to be free").arg(author, t.where);
            else if (kAuthors.value(author).freeFrom() > kYearOfTheLines)
                faults << QStringLiteral("%1 (%2) is free only from %3")
                              .arg(author, t.where)
                              .arg(kAuthors.value(author).freeFrom());
        }
    }
    return faults;
}

// The content as the program has it.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString Where(const almanac::ContentEntry& e) {
    return QStringLiteral("%1.%2").arg(e.day, 2, 10, QChar('0')).arg(e.month, 2, 10, QChar('0'));
}

Texts AlmanacTexts() {
    Texts texts;
    for (std::size_t i = 0; i < almanac::AlmanacContentSize; ++i) {
        const almanac::ContentEntry& e = almanac::AlmanacContent[i];
        if (!e.events.empty()) texts.append({Where(e), Q(e.events)});
        if (!e.nameDays.empty()) texts.append({Where(e), Q(e.nameDays)});
    }
    return texts;
}

Texts ReplTexts() {
    Texts texts;
    const QStringList lines = FileLines(QStringLiteral(TARVEL_SOURCE_DIR "/data/Repl.dat"));
    for (qsizetype i = 0; i < lines.size(); ++i)
        texts.append({QStringLiteral("Repl.dat:%1").arg(i + 1), lines[i], true});
    return texts;
}


QList<std::pair<QString, QString>> AlmanacNameDays() {
    QList<std::pair<QString, QString>> texts;
    for (std::size_t i = 0; i < almanac::AlmanacContentSize; ++i) {
        const almanac::ContentEntry& e = almanac::AlmanacContent[i];
        if (!e.nameDays.empty()) texts.append({Q(e.nameDays), Where(e)});
    }
    return texts;
}

// Lists every fault on its own line, since a failure message is cut short.
bool NoFaults(const QStringList& faults) {
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    return faults.isEmpty();
}

// A sample shows exactly the fault named by one of its words, or none.
void ExpectFault(const QStringList& faults, const QString& fault) {
    if (fault.isEmpty()) {
        QVERIFY2(NoFaults(faults), "the faults are listed above");
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults[0].contains(fault), qPrintable(faults[0]));
    }
}

Text Event(const char* text) { return {QStringLiteral("sample"), QString::fromUtf8(text)}; }
Text Quote(const char* text) { return {QStringLiteral("sample quote"), QString::fromUtf8(text), true}; }

} // namespace

class TestAlmanacVoice : public QObject {
    Q_OBJECT
private slots:
    void peopleFaultsAreSeen_data();
    void peopleFaultsAreSeen();
    void nameDayFaultsAreSeen_data();
    void nameDayFaultsAreSeen();
    void signatureFaultsAreSeen_data();
    void signatureFaultsAreSeen();
    void linesOfTheDayAreFree();
    void readsThePeopleOfTheContent();
    void peopleSpeakWithOneVoice();
    void nameDaysSpeakWithOneVoice();
    void yoWhereItBelongs();
};

void TestAlmanacVoice::peopleFaultsAreSeen_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("fault"); // a word of the expected fault; empty: none
    QTest::newRow("two sets of initials for one life")
        << Texts{Event("Родился Б.Шоу(1856-1950), ирл.драматург."), Event("Умер Дж.Б.Шоу(1856-1950), ирл.драматург.")}
        << "Шоу(1856-1950) is written in two forms";
    QTest::newRow("an event shortens the initials")
        << Texts{Event("Умер А.Г.Белл(1847-1922), амер.изобретатель."), Event("1876-А.Белл получил патент на телефон.")}
        << "А.Белл (sample) is written otherwise";
    QTest::newRow("a particle in another case")
        << Texts{Event("Умер Л.ван Бетховен(1770-1827), нем.композитор."), Event("1808-исполнена симфония Л.Бетховена.")}
        << "Л.Бетховен (sample)";
    QTest::newRow("a joined particle in another case")
        << Texts{Event("Родился В.Ван Гог(1853-1890), голл.живописец."), Event("1888-В.Ван Гога навестил П.Гоген.")}
        << QString();
    QTest::newRow("a joined particle with a hyphen")
        << Texts{Event("Умер В.Ван-Гог(1853-1890), голл.живописец.")} << "the particle is joined by a hyphen";
    QTest::newRow("a quote signed with the first name")
        << Texts{Event("Родился М.Твен(1835-1910), амер.писатель."), Quote("Время летит. (Марк Твен)")}
        << "Марк Твен (sample quote)";
    QTest::newRow("quotes signed two ways")
        << Texts{Quote("Одно. (В.Шекспир)"), Quote("Другое. (У.Шекспир)")} << "Шекспир is written in two forms";
    QTest::newRow("two life spans")
        << Texts{Event("Родился В.Гершель(1738-1822), англ.астроном."), Event("Умер В.Гершель(1738-1821), англ.астроном.")}
        << "В.Гершель has two life spans";
    QTest::newRow("a state for a people")
        << Texts{Event("Умер Н.С.Хрущёв(1894-1971), сов.государственный деятель.")} << "label «сов.»";
    QTest::newRow("two labels for one person")
        << Texts{Event("Родился Ф.Шопен(1810-1849), польск.композитор."), Event("Умер Ф.Шопен(1810-1849), франц.композитор.")}
        << "has two labels";
    QTest::newRow("the state's people for a man of another")
        << Texts{Event("Родился Ф.Э.Дзержинский(1877-1926), рус.государственный деятель.")}
        << "label «рус.» is not his people's, «польск.»";
    QTest::newRow("his people first, the state for his office")
        << Texts{Event("Родился Ф.Э.Дзержинский(1877-1926), польск.революционер, сов.государственный деятель.")}
        << QString();
    QTest::newRow("one name, two people apart") << Texts{Event("Родился И.С.Бах(1685-1750), нем.композитор."),
                                                         Event("Родился К.Ф.Э.Бах(1714-1788), нем.композитор."),
                                                         Event("1723-И.С.Баха избрали кантором.")}
                                                << QString();
    QTest::newRow("namesakes with the same initials")
        << Texts{Event("Родилась И.Бергман(1915-1982), швед.актриса."),
                 Event("Родился И.Бергман(1918-2007), швед.кинорежиссёр.")}
        << QString();
    QTest::newRow("a general who is not the actress")
        << Texts{Event("Родилась В.Ли(1913-1967), англ.актриса."), Event("1865-капитуляция армии генерала Р.Ли.")}
        << QString();
}

void TestAlmanacVoice::peopleFaultsAreSeen() {
    QFETCH(Texts, texts);
    QFETCH(QString, fault);
    ExpectFault(PeopleFaults(texts), fault);
}

void TestAlmanacVoice::nameDayFaultsAreSeen_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("fault");
    QTest::newRow("church and civil form") << QStringList{"Гермоген, Фёдор.", "Евграф, Ермоген, Мина."}
                                           << "Гермоген and Ермоген";
    QTest::newRow("е for ё") << QStringList{"Андрей, Фекла.", "Владислав, Фёкла."} << "Фекла is written with and without ё";
    QTest::newRow("a civil form and its short form") << QStringList{"Артемий, Василий.", "Артём."} << "Артемий and Артём";
    QTest::newRow("names of their own") << QStringList{"Анатолий, Георгий, Егор, Юрий.", "Ираида, Раиса."} << QString();
    QTest::newRow("out of order") << QStringList{"Евграф, Гермоген, Мина."} << "Гермоген after Евграф";
    QTest::newRow("ё sorts with е") << QStringList{"Фёдор, Феодосий."} << QString();
    QTest::newRow("ё not after е") << QStringList{"Феодосий, Фёдор."} << "Фёдор after Феодосий";
    QTest::newRow("one name twice") << QStringList{"Иван, Иван."} << "Иван after Иван";
}

void TestAlmanacVoice::nameDayFaultsAreSeen() {
    QFETCH(QStringList, texts);
    QFETCH(QString, fault);
    QList<std::pair<QString, QString>> sample;
    for (const QString& t : texts) sample.append({t, QStringLiteral("sample")});
    ExpectFault(NameDayFaults(sample), fault);
}

void TestAlmanacVoice::signatureFaultsAreSeen_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("fault");
    QTest::newRow("a proverb") << Texts{Quote("Москва слезам не верит.")} << QString();
    QTest::newRow("a classic") << Texts{Quote("Унылая пора! Очей очарованье! (А.С.Пушкин)")} << QString();
    QTest::newRow("two authors, one in the war")
        << Texts{Quote("Лёд тронулся, господа присяжные заседатели! (И.Ильф, Е.Петров)")} << QString();
    QTest::newRow("a foreign author in a translation")
        << Texts{Quote("Зорко одно лишь сердце. (А.де Сент-Экзюпери)")} << "А.де Сент-Экзюпери (sample quote) is not";
    QTest::newRow("free this year, after the war's four years")
        << Texts{Quote("Образец. (А.П.Платонов)")} << QString();
    QTest::newRow("not free yet") << Texts{Quote("Образец. (К.М.Симонов)")} << "К.М.Симонов (sample quote) is free only from 2054";
}

void TestAlmanacVoice::signatureFaultsAreSeen() {
    QFETCH(Texts, texts);
    QFETCH(QString, fault);
    ExpectFault(SignatureFaults(texts), fault);
}

void TestAlmanacVoice::linesOfTheDayAreFree() {
    QVERIFY2(NoFaults(SignatureFaults(ReplTexts())), "the faults are listed above");
}

// The reading finds people where the content has them, so that the checks
// below have something to look at.
void TestAlmanacVoice::readsThePeopleOfTheContent() {
    const People almanacPeople = ReadPeople(AlmanacTexts());
    const People replPeople = ReadPeople(ReplTexts());
    const auto hasLife = [&](const char* given, const char* surname, const char* span, const char* label) {
        for (const LifeItem& l : almanacPeople.lives)
            if (l.name.given == QString::fromUtf8(given) && l.name.surname == QString::fromUtf8(surname) &&
                l.span == QString::fromUtf8(span) && l.label == QString::fromUtf8(label))
                return true;
        return false;
    };
    const auto mentioned = [](const People& people, const char* given, const char* surname) {
        for (const Mention& m : people.mentions)
            if (m.name.given == QString::fromUtf8(given) && m.name.surname == QString::fromUtf8(surname)) return true;
        return false;
    };
    QVERIFY(hasLife("А.С.", "Пушкин", "1799-1837", "рус."));          // 10 February and 6 June
    QVERIFY(hasLife("", "Микеланджело", "1475-1564", "итал."));       // one-word name
    QVERIFY(hasLife("", "Пётр I", "1672-1725", "рус."));              // a ruler's name
    QVERIFY(hasLife("Ш.де ", "Голль", "1890-1970", "франц."));        // a particle
    QVERIFY(hasLife("Л.ван ", "Бетховен", "1770-1827", "нем."));
    QVERIFY(hasLife("В.", "Ван Гог", "1853-1890", "голл."));         // a particle joined to the surname
    QVERIFY(hasLife("В.В.", "Терешкова", "1937", "рус."));            // living: the year of birth alone
    QVERIFY(mentioned(almanacPeople, "Ч.", "Дарвин"));                 // "книга Ч.Дарвина"
    QVERIFY(mentioned(almanacPeople, "Ю.А.", "Гагарин"));              // in parentheses after an event
    QVERIFY(mentioned(replPeople, "Л.Н.", "Толстой"));
    QVERIFY(mentioned(replPeople, "Е.", "Петров"));                    // the second of two authors
    QVERIFY(mentioned(replPeople, "Козьма ", "Прутков"));            // a spelled-out first name
    // The people pinned to their labels are in the content.
    for (auto it = kPeopleOf.begin(); it != kPeopleOf.end(); ++it) {
        bool found = false;
        for (const LifeItem& l : almanacPeople.lives) found |= l.name.full() == it.key();
        QVERIFY2(found, qPrintable(it.key()));
    }
}

void TestAlmanacVoice::peopleSpeakWithOneVoice() {
    const QStringList faults = PeopleFaults(AlmanacTexts() + ReplTexts());
    QVERIFY2(NoFaults(faults), "the faults are listed above");
}

void TestAlmanacVoice::nameDaysSpeakWithOneVoice() {
    QVERIFY2(NoFaults(NameDayFaults(AlmanacNameDays())), "the faults are listed above");
}

void TestAlmanacVoice::yoWhereItBelongs() {
    QVERIFY(!SpellingFaults({Event("Открылась бездна, звезд полна.")}).isEmpty());
    QVERIFY2(NoFaults(SpellingFaults(AlmanacTexts() + ReplTexts())), "the faults are listed above");
}

QTEST_APPLESS_MAIN(TestAlmanacVoice)
#include "tst_almanac_voice.moc"
