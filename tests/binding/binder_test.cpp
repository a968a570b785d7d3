/*
 * Binds a small set of sample types and drives them from Lua, to check what scripts can reach, how
 * values cross, and what errors say. BindSamples describes the types, and the fixture's
 * constructor binds them before it publishes a dog and a cat as globals. The tests then run
 * scripts against these objects and look at both sides. Two tests leave scripts aside and check
 * the reference text and the refusal of duplicate descriptions.
 */
#include "binding/binder/binder.h"

#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

// The gap between the values lets a test offer 2, which is no Mood.
enum class Mood { Calm = 1, Angry = 4 };

struct Listener {
    virtual ~Listener() = default;
    virtual std::string Hear() = 0;
};

struct Animal : Object {
    const std::string& Name() const override { return name; }
    // Marks the object as destroyed for scripts while the C++ object itself lives on, so tests can
    // use it afterwards.
    void DestroyNow() override { Invalidate(); }
    int Legs() const { return legs; }
    void SetLegs(int count) { legs = count; }

    std::string name = "animal";
    int legs = 4;
};

// Listener is a second base, so a pointer to it differs from the pointer to the Dog, and the
// binding has to convert rather than reinterpret it.
struct Dog : Animal, Listener {
    std::string Hear() override { return name + " hears"; }
    // The pair reaches Lua as two results, which is why a test picks the vector with select(2,
    // ...).
    std::pair<bool, Vector3> Find(float x) const { return {true, {x, 2, 3}}; }

    Mood mood = Mood::Calm;
};

// Never bound itself. Scripts use it through Dog's members, while errors about a destroyed object
// still name Puppy.
struct Puppy : Dog {};

// Unlike Animal it is no Object, and it is held by shared pointers. Self returns a bare reference,
// from which the owning pointer can still be found.
struct Row : std::enable_shared_from_this<Row>, Listener {
    explicit Row(int id) : id(id) {}
    std::string Hear() override { return "row hears"; }
    Row& Self() { return *this; }

    int id;
    Value data;
    Ref<Animal> owner;
};

struct Settings : Single<Settings> {
    int Twice() const { return height * 2; }

    int height = 720;
    Ref<Animal> pet;
};

// Returns its argument, so each instantiation in BindSamples takes one type from Lua to C++ and
// back.
template <class T>
T Echo(T value) {
    return value;
}

void BindSamples(Binder& binder) {
    // Dog is described before its base Animal, so the binder has to accept the two in either
    // order.
    binder.Class<Dog, Animal>("Dog")
        .Doc("A good animal.")
        .Method<&Dog::Find>("Find", "whether it finds it, and where")
        .Field<&Dog::mood>("mood");
    // The two overloads of Say are told apart by the types of the arguments.
    binder.Class<Animal>("Animal")
        .Property<&Animal::Legs, &Animal::SetLegs>("legs")
        .WriteOnlyProperty<&Animal::SetLegs>("newLegs")
        .ReadOnlyField<&Animal::name>("name")
        .Method("Say", [](Animal&, int) { return "number"; })
        .Method("Say", [](Animal&, std::string_view, std::optional<bool>) { return "text"; })
        .Property(
            "noise", [](const Animal&) { return 3; }, "in decibels");
    binder.Class<Row>("Row")
        .Constructor<int>()
        .Field<&Row::id>("id")
        .Field<&Row::data>("data")
        .Field<&Row::owner, Nil::Refused>("owner")
        .Method<&Row::Self>("Self");
    // Twice is bound both ways: as a function it is called without an object, as Settings.Twice(),
    // and as a method through Settings.Instance.
    binder.Class<Settings>("Settings")
        .Instance()
        .StaticField<&Settings::height>("height")
        .StaticField<&Settings::pet, Nil::Refused>("pet")
        .Function<&Settings::Twice>("Twice")
        .Method<&Settings::Twice>("Twice");
    binder.Enum<Mood>("Mood");
    binder.Static("Echo")
        .Function<&Echo<int>>("Int")
        .Function<&Echo<std::int64_t>>("Long")
        .Function<&Echo<std::uint64_t>>("Unsigned")
        .Function<&Echo<std::string>>("Text")
        .Function<&Echo<Value>>("Any")
        .Function<&Echo<Args>>("Args")
        .Function<&Echo<Ref<Animal>>>("Ref")
        .Function<&Echo<std::shared_ptr<Listener>>>("Shared")
        .Function<&Echo<std::map<std::string, std::vector<int>>>>("Map")
        .Function<&Echo<std::function<int(int)>>>("Callback");
    // Naming Echo again adds to the same table instead of replacing it.
    binder.Static("Echo")
        .Function("Hear", [](Listener& listener) { return listener.Hear(); })
        .Function("Count", [](std::span<const Vector3> points) { return points.size(); })
        .Function<[] { throw Error("out of bones"); }>("Throw");
}

class BinderTest : public ScriptFixture {
protected:
    BinderTest() {
        runtime->Bind(BindSamples);
        SetGlobal("dog", dog);
        SetGlobal("cat", cat);
    }

    Puppy dog;
    Animal cat;
};

TEST_F(BinderTest, MembersOfEveryKindReachTheNativeObject) {
    RunLua("dog.legs = 3; dog.mood = Mood.Angry; Settings.height = 100; row = Row.New(7)");
    EXPECT_EQ(dog.legs, 3);
    EXPECT_EQ(dog.mood, Mood::Angry);
    // The string '1' selects the text overload, although Lua could turn it into a number.
    // Echo.Hear takes a dog and a row as Listener, a base that neither binding mentions.
    ExpectTrue({
        "dog.legs == 3 and dog.name == 'animal' and dog.mood == 4",
        "select(2, dog:Find(1)) == Vector3(1, 2, 3)",
        "dog:Say(1) == 'number' and dog:Say('1') == 'text' and dog:Say('1', true) == 'text'",
        "Settings.Twice() == 200 and Settings.Instance:Twice() == 200",
        "row.id == 7 and Row(8).id == 8",
        "Echo.Hear(dog) == 'animal hears' and Echo.Hear(row) == 'row hears'",
    });
}

TEST_F(BinderTest, OneObjectIsOneLuaValue) {
    RunLua("row = Row.New(1)");
    // rawequal bypasses the __eq metamethod, so these hold just when the same Lua value comes
    // back, whichever C++ type carried it.
    ExpectTrue({
        "rawequal(Echo.Ref(dog), dog) and rawequal(Echo.Any(dog), dog) and dog ~= cat",
        "rawequal(row:Self(), row) and rawequal(Echo.Shared(row), row)",
        "rawequal(Echo.Any(row), row) and rawequal(Settings.Instance, Settings.Instance)",
    });
}

TEST_F(BinderTest, ValuesCrossBothWaysIntact) {
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, so it must
    // return as a 64-bit integer, while 5LL fits and returns as a plain number. Map keys are
    // strings in C++, so the key 5 comes back as '5'. In a list of arguments, n keeps a trailing
    // nil that the length would lose.
    ExpectTrue({
        "Echo.Int(-2.9) == -2 and Echo.Text(12) == '12' and Echo.Text('a\\0b') == 'a\\0b'",
        "type(Echo.Long(2^53 - 1)) == 'number' and type(Echo.Long(5LL)) == 'number'",
        "tostring(Echo.Long(-9007199254740993LL)) == '-9007199254740993LL'",
        "tostring(Echo.Any(9007199254740993LL)) == '9007199254740993LL'",
        "tostring(Echo.Unsigned(18446744073709551615ULL)) == '18446744073709551615ULL'",
        "tostring(Echo.Any(18446744073709551615ULL)) == '18446744073709551615ULL'",
        "Echo.Map({a = {1, 2}, [5] = {}}).a[2] == 2 and Echo.Map({[5] = {3}})['5'][1] == 3",
        "#Echo.Args(nil) == 0 and Echo.Args({nil, nil, 3})[3] == 3",
        "Echo.Args({1, nil, n = 2}).n == 2",
        "Echo.Count({Vector3(), Vector3()}) == 2 and Echo.Any(Color.white) == Color(1, 1, 1)",
        "Echo.Callback(function(n) return n + 1 end)(1) == 2 and Echo.Callback(nil) == nil",
        "Echo.Ref(nil) == nil",
    });
}

TEST_F(BinderTest, MistakesNameTheMemberThePositionAndTheType) {
    // The prefix test:1 is the script's name and line. Argument numbers leave out self, which is
    // checked first: dog.Find(cat, 'far') complains of the cat, not of the string. 2^31 is one
    // more than an int can hold.
    ExpectErrors({
        {"dog:Find('far')", "test:1: Dog.Find: argument 1: number expected, got string"},
        {"dog.Find(cat, 'far')", "Dog.Find: self: Dog expected, got Animal"},
        {"dog.Find(io.stdout)", "Dog expected, got userdata"},
        {"dog:Find()", "number expected, got no value"},
        {"dog.legs = {}", "test:1: Animal.legs: integer expected, got table"},
        {"dog.name = 'Rex'", "test:1: Dog.name is read only"},
        {"return dog.wings", "test:1: Dog.wings does not exist"},
        {"Settings.width = 1", "Settings.width does not exist"},
        {"dog.mood = 2", "2 is no Mood"},
        {"dog:Say(true)", "(integer) or (string, boolean?) expected, got (boolean)"},
        {"Echo.Int(2^31)", "out of range"},
        {"Echo.Int(0/0)", "out of range"},
        {"Echo.Unsigned(-1)", "out of range"},
        {"Echo.Hear(cat)", "Listener expected, got Animal"},
        {"Echo.Count({Vector2()})", "argument 1: Vector3 expected, got Vector2"},
        {"Echo.Args({[1e9] = 1})", "too sparse"},
        {"Echo.Throw()", "Echo.Throw: out of bones"},
    });
}

TEST_F(BinderTest, DestroyedObjectsAreRefusedUnlessOptional) {
    dog.DestroyNow();
    ExpectErrors({{"return dog.legs", "Animal.legs: self: Animal expected, got a destroyed Puppy"},
                  {"dog:Say(1)", "got a destroyed Puppy"}});
    // Echo.Ref accepts nil, so a destroyed object arrives as nil instead of raising an error.
    ExpectTrue({"Echo.Ref(dog) == nil", "dog ~= cat"});
    cat.DestroyNow();
    ExpectTrue({"dog == cat"});
}

TEST_F(BinderTest, AFieldThatRefusesNilKeepsWhatItHolds) {
    SetGlobal("row", std::make_shared<Row>(1));
    RunLua("Settings.pet = dog; row.owner = cat");
    // A refused assignment must leave the field as it was, whether the value is nil or of a wrong
    // type.
    ExpectErrors({
        {"Settings.pet = nil", "test:1: Settings.pet: Animal expected, got nil"},
        {"Settings.pet = row", "test:1: Settings.pet: Animal expected, got Row"},
        {"row.owner = nil", "test:1: Row.owner: Animal expected, got nil"},
        {"row.owner = 'cat'", "test:1: Row.owner: Animal expected, got string"},
    });
    ExpectTrue({"Settings.pet == dog", "row.owner == cat"});
    // The script still holds the cat, but a destroyed object counts as no object for such a field.
    cat.DestroyNow();
    ExpectErrors({{"Settings.pet = cat", "Settings.pet: Animal expected, got a destroyed Animal"}});
    ExpectTrue({"Settings.pet == dog"});
}

TEST_F(BinderTest, ScriptsOwnThePlainObjectsTheyHold) {
    auto row = std::make_shared<Row>(1);
    const std::weak_ptr<Row> watch = row;
    // Moves the one C++ reference into the call, so that afterwards Lua alone keeps the row alive;
    // the weak pointer watches without owning.
    SetGlobal("row", std::exchange(row, nullptr));
    runtime->CollectGarbage();
    EXPECT_FALSE(watch.expired());
    RunLua("row = nil");
    runtime->CollectGarbage();
    EXPECT_TRUE(watch.expired());
}

TEST_F(BinderTest, ReplacedRuntimeClosesWithItsLastOutsideReference) {
    // The row holds a table that holds the row, a cycle across both languages that must not keep
    // the runtime open. The proxy is a userdata with a __gc of its own, and as a global it is
    // finalized when the Lua state closes, which logs "closed".
    RunLua(R"(
        row = Row.New(1)
        row.data = {row}
        farewell = newproxy(true)
        getmetatable(farewell).__gc = function() print("closed") end
        function Legs() Row.New(2).data = {} return dog.legs end)");
    LuaFunction legs = runtime->Function("Legs");
    runtime.reset();
    // The function keeps the state open after the fixture lets go of it, and can still create
    // objects there.
    EXPECT_EQ(legs.Invoke<int>(), 4);
    EXPECT_EQ(CountLogged("closed"), 0);
    legs = {};
    EXPECT_EQ(CountLogged("closed"), 1);
}

TEST_F(BinderTest, ReferenceListsMembersWithTheirTypes) {
    const std::string text = runtime->Api().ToMarkdown();
    // A question mark after a type means that nil is accepted. Static members are listed under the
    // class name and others under self.
    for (const char* line :
         {"## Dog\n\nA good animal.\n\nBased on `Animal`.",
          "- `self:Find(number): boolean, Vector3`: whether it finds it, and where\n",
          "- `self.noise: integer` (read only): in decibels\n",
          "- `self.name: string` (read only)\n", "- `self.newLegs: integer` (write only)\n",
          "- `Settings.height: integer`\n", "- `Mood.Angry = 4`\n",
          "- `Echo.Ref(Animal?): Animal?`\n", "`Echo.Map(table<string, integer[]>)",
          "`Echo.Callback(function(integer): integer)"}) {
        EXPECT_THAT(text, testing::HasSubstr(line));
    }
}

TEST_F(BinderTest, AClassOrMemberIsDescribedOnce) {
    ScriptApi api;
    Binder binder(api);
    BindSamples(binder);
    // Opening Dog again is allowed, as the next case shows by failing at Find; it is the second
    // Doc that is refused.
    const auto describeDog = [&] { binder.Class<Dog, Animal>("Dog").Doc("Another."); };
    const auto describeFind = [&] {
        binder.Class<Dog, Animal>("Dog").Method<&Dog::Find>("Find", "Again.");
    };
    EXPECT_THAT(describeDog, ThrowsWith("Dog is described twice"));
    EXPECT_THAT(describeFind, ThrowsWith("Dog.Find is described twice"));
}

TEST_F(BinderTest, ValueTypesDoArithmetic) {
    // The first line works out as (1, 2, 3) + (0, 2, 0) - (0.5, 0.5, 0.5) = (0.5, 3.5, 2.5).
    ExpectTrue({
        "Vector3(1, 2, 3) + 2 * Vector3.up - Vector3.one / 2 == Vector3(0.5, 3.5, 2.5)",
        "(-Vector2(3, 4)).length == 5 and tostring(Vector2(0.1, 2)) == '(0.1, 2)'",
        "Vector3.Distance(Quaternion.Euler(0, 90, 0) * Vector3.forward, Vector3.right) < 1e-5",
        "Quaternion(1, 2, 3, 4).w == 4 and Color.Lerp(Color.black, Color.white, 0.5).g == 0.5",
        "Rect(0, 0, 2, 2):Contains(Vector2(1, 1)) and Vector2() ~= Vector3()",
    });
    // Writing to a constant's component must not change what the next read of Vector3.up gives.
    RunLua("Vector3.up.y = 5; assert(Vector3.up.y == 1)");
}

} // namespace
} // namespace tarnwick
