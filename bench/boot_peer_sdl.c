/* The yardstick of the whole program's start: a trivial SDL2 program that
 * starts SDL's video on the dummy driver, draws one frame with the software
 * renderer and quits. */

#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 240, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : NULL;
    if (!r)
        return 1;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    SDL_Quit();
    return 0;
}
