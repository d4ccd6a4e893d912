/*
 * Invents players from a fixed list of names and the avatars listed for one art path. Both lists
 * are made on first use and then shared by reference. A draw works on copies of them, strikes out
 * what is already on show, and picks a name and an avatar independently from what is left.
 */
#include "lobby/kit/BotResources.h"

#include "session/AvatarSets.h"

// Repeats in the list are weights, so it must not be reduced to distinct names: "suresh" stands in
// it six times and "nitin" once, which gives the first six entries to be picked by.
const QStringList& BotResources::names() {
    // The commonest names come more than once, as they would at real tables.
    // clang-format off
    static const QStringList names = {
        "priya menon", "ravi kumar @ raja", "nitin", "kiran", "ritu rao", "kavya", "varun singh", "suresh",
        "karan", "shiv kumar jha", "tara", "sunita", "simran reddy", "suresh", "geeta chopra", "ritu joshi",
        "nisha", "anil mehra @ annu", "farah yadav", "neha khan", "amit", "ekta", "kabir", "meera rao",
        "rohan singh", "payal sharma", "kavya", "kavya das", "aditi", "sanjay", "lakshmi sethi", "suresh",
        "pooja", "bindu", "harish", "payal singh", "jaya joshi", "jatin @ jeetu", "aditi naidu", "suresh",
        "kabir", "bhavna kapoor", "nikhil mehta", "priya pillai", "tina sood @ tinku", "nisha dutta",
        "rajesh dutta", "suresh", "meera", "manish", "harish bose", "imran joshi", "neha", "kavya jain",
        "vivek", "imran", "babita @ babli", "uday", "chetan", "farah", "aditi desai", "ajay", "neha",
        "ekta naidu", "irfan jain", "swati das", "pankaj desai", "rekha", "simran", "abdul karim sheikh",
        "lakshmi yadav", "ritu gill", "deepak", "nikhil", "zoya", "ritu", "lakshmi nair", "priya nair",
        "nitin mishra", "omkar", "ekta bose", "rahul", "lakshmi", "asha rani das", "anita devi sharma",
        "pinky shah @ pari", "usha pillai", "pankaj patel", "neha patel", "uma shankar tiwari", "vikram",
        "jaya das", "chetan yadav", "amit", "lalit sharma", "jaya bose", "neha mishra", "bhavna", "geeta",
        "varun", "rekha saxena", "lalit", "abhay", "lakshmi naidu", "sai kiran reddy", "deepak joshi",
        "tarun", "sneha nair", "mohan", "meera", "monty@ace", "ajay gupta", "vinod das", "vinod", "priya",
        "isha", "venkataraman subramanian", "arjun", "priya rao", "varun bose", "rekha thakur",
        "sameer ali @ sam", "suresh", "priya", "kavya", "rohan", "vinod joshi", "arjun", "farah iyer",
        "tara thakur", "amit", "payal", "dinesh", "sonu @ rocket", "jaya", "aditi saxena", "rahul sethi",
        "zoya nair", "ram prasad yadav", "tara", "naveen", "hema", "aarav", "shreya rao", "vikram sharma",
        "yash bose", "vivek joshi", "yash jain", "imran singh", "tanvi gupta", "divya", "sanjay sethi",
        "gaurav", "ashok gill", "pooja", "guru charan singh", "aarav", "sneha", "mary ann thomas",
        "anjali joshi", "swati joshi", "yamini", "hari om gupta", "neha jain", "dinesh pillai", "k. raghavan",
        "simran shetty", "isha das", "sunita nair", "rohan", "amit", "rajesh", "payal reddy",
        "gopal rao @ gopi", "ekta dutta", "shreya", "amit menon", "kiran iyer", "rahul", "yamini naidu",
        "sunita kapoor", "bindu thakur", "payal naidu", "swati", "payal joshi", "anjali", "kavya", "pooja",
        "yash", "usha", "deepak thakur", "madhu", "girish", "mohan sharma", "pankaj", "sachin", "tanvi",
        "anjali", "vikram", "ashok", "lakshmi khan", "irfan", "ekta chopra", "sneha gill", "radha",
        "farah mehta",
    };
    // clang-format on
    return names;
}

// The lookup runs on the first call alone; later calls return the same list without asking
// AvatarSets again.
const QStringList& BotResources::Avatars() {
    static const QStringList avatars = AvatarSets::names("avatars/bots");
    return avatars;
}

// Something must be left in both lists once the shown entries are gone, since a pick is made from
// each. The braces in the return fix the order of the draws, name first and then avatar, so
// swapping them would change what a given random sequence yields.
BotResources::Bot BotResources::drawUnlike(rules::Random& random, const QStringList& namesShown,
                                           const QStringList& avatarsShown) {
    // Copies, so that striking out entries leaves the shared lists whole for the next draw. Qt
    // shares the data until the first removal.
    QStringList unusedNames = names();
    QStringList unusedAvatars = Avatars();
    // Every copy of a name has to go: taking out one "suresh" would leave five more to be drawn. A
    // shown name that is not in the list changes nothing.
    for (const QString& name : namesShown)
        unusedNames.removeAll(name);
    // Takes out the first match for each shown avatar, which is enough as long as the list holds
    // an avatar once.
    for (const QString& avatar : avatarsShown)
        unusedAvatars.removeOne(avatar);
    // The lists are far longer than any table has seats.
    return {random.pick(unusedNames), random.pick(unusedAvatars)};
}
