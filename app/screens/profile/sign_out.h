#pragma once

// Signs the shopper out from the account menu: forgets the stored user token, marks nobody as
// signed in and lets the account summary be fetched again at the next sign-in.
// The sign-in side owns this operation; this is the one place the account menu calls it.
void signOut();
