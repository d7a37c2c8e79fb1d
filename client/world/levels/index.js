// World 1 in order of play. The index here is the level's index everywhere in the game (save
// data, map nodes, game.level); each function builds a fresh record on every call.
import { treetops } from './treetops.js';
import { fortress } from './fortress.js';
import { florida } from './florida.js';
import { quillan } from './quillan.js';
import { yetzer } from './yetzer.js';

export const LEVELS = [treetops, fortress, florida, quillan, yetzer];
