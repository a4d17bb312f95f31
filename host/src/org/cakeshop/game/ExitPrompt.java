// What the host does when the game asks the player whether to quit.
package org.cakeshop.game;

interface ExitPrompt {
    void ask();
}
