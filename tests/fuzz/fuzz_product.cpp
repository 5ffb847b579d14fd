// The product answer, as the product page receives it: the simple or the variable page model
// prepared from it, every option of every attribute chosen in turn, and each match compared
// with the order of preference spelled out in full.
#include "fuzz_support.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "models/variation_match.h"
#include "screens/products/simple_product_model.h"
#include "screens/products/variable_product_model.h"
#include "services/envelope.h"

namespace {
// Beyond these the spelled-out order (2^n keys) is too slow to compare with, and more choices
// add nothing a shorter run does not reach.
constexpr qsizetype kMaxComparedParts = 10;
constexpr int kMaxChoices = 64;

// The last combination the server sent a variation for, the exact key being last of all.
std::optional<Json> enumeratedMatch(const Json &child, const AttributeChoice &choice)
{
    if (!child.is_object()) {
        return std::nullopt;
    }
    QStringList values;
    for (const auto &value : choice) {
        values << *value;
    }
    const QList<QStringList> combos = generateCombinations(combinationKey(values).split(QLatin1Char('_')));
    for (auto it = combos.rbegin(); it != combos.rend(); ++it) {
        const auto found = child.find(it->join(QLatin1Char('_')).toStdString());
        if (found != child.end()) {
            return found->is_object() ? *found : Json::object();
        }
    }
    return std::nullopt;
}

bool allChosen(const AttributeChoice &choice)
{
    return !choice.empty() && std::all_of(choice.begin(), choice.end(), [](const auto &v) { return v.has_value(); });
}

void checkMatch(const VariableProductModel &page, const Json &child)
{
    const AttributeChoice &choice = page.selectedAttr();
    if (!allChosen(choice)) {
        FUZZ_CHECK(!matchVariation(child, choice));
        return;
    }
    QStringList values;
    for (const auto &value : choice) {
        values << *value;
    }
    if (combinationKey(values).count(QLatin1Char('_')) >= kMaxComparedParts) {
        return;
    }
    const auto expected = enumeratedMatch(child, choice);
    FUZZ_CHECK(page.isSelected() == expected.has_value());
    if (expected) {
        FUZZ_CHECK(page.productSelected() == *expected);
    }
}

void chooseEverything(VariableProductModel &page, const Json &product)
{
    const Json &child = json::at(product, "child");
    int made = 0;
    const auto &selectors = page.selectors()->rows();
    for (int position = 0; position < int(selectors.size()); ++position) {
        const int options = int(selectors[size_t(position)].options.size());
        // One step past the last option: an index the page must refuse.
        for (int option = 0; option <= options && made < kMaxChoices; ++option, ++made) {
            page.choose(position, option);
            checkMatch(page, child);
            readAllProperties(page);
        }
    }
    page.choose(-1, 0);
    page.choose(int(selectors.size()), 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Result result = readAnswer(HttpResponse{200, fuzzBytes(data, size), std::nullopt}, Variant::Boolean,
                               FailureText::connectFixed());
    if (!result || !result->data().is_object()) {
        return 0; // the page loader shows an error and no page
    }
    resetAppState();
    AuthController auth;
    HomeController home(auth);
    CartController cart(auth);
    const auto wire = [&](ProductPageModel &page) {
        page.setHome(&home);
        page.setAuth(&auth);
        page.setCart(&cart);
    };
    Json product = result->takeData();
    if (json::truthy(json::at(product, "variable"))) {
        VariableProductModel page;
        wire(page);
        page.prepare(product);
        checkMatch(page, json::at(product, "child"));
        readAllProperties(page);
        readAllProperties(*page.stepper());
        chooseEverything(page, product);
    } else {
        SimpleProductModel page;
        wire(page);
        page.prepare(std::move(product));
        readAllProperties(page);
        readAllProperties(*page.stepper());
    }
    resetAppState();
    return 0;
}
